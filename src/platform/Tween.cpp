/*
 * Makes tweens and steers them by id. Each maker finds the TweenSystem of the object's own world,
 * starts an entry there and wraps the returned id in a handle; the later calls pass that id back,
 * and the system ignores one that no longer names a running tween. Copies of a handle therefore
 * steer the same tween, and letting a handle go stops nothing.
 */
#include "platform/Tween.h"

#include "platform/Log.h"
#include "platform/TweenSystem.h"

namespace buzz {

Tween Tween::Scale(SceneObject& object, const glm::vec3& to, float seconds) {
    TweenSystem& system = object.GetWorld().System<TweenSystem>();
    return Tween(system, system.Start(object, TweenSystem::Kind::Scale, to, seconds));
}

Tween Tween::PunchScale(SceneObject& object, const glm::vec3& punch, float seconds, int vibrato,
                        float elasticity) {
    TweenSystem& system = object.GetWorld().System<TweenSystem>();
    return Tween(system, system.Start(object, TweenSystem::Kind::Punch, punch, seconds, vibrato, elasticity));
}

Tween Tween::Move(SceneObject& object, const glm::vec3& to, float seconds) {
    TweenSystem& system = object.GetWorld().System<TweenSystem>();
    return Tween(system, system.Start(object, TweenSystem::Kind::MoveWorld, to, seconds));
}

Tween Tween::MoveY(SceneObject& object, float toY, float seconds) {
    TweenSystem& system = object.GetWorld().System<TweenSystem>();
    return Tween(system, system.Start(object, TweenSystem::Kind::MoveWorldY, {0.0f, toY, 0.0f}, seconds));
}

Tween Tween::MoveLocal(SceneObject& object, const glm::vec3& to, float seconds) {
    TweenSystem& system = object.GetWorld().System<TweenSystem>();
    return Tween(system, system.Start(object, TweenSystem::Kind::MoveLocal, to, seconds));
}

void Tween::Kill(SceneObject& object) {
    object.GetWorld().System<TweenSystem>().KillAll(object);
}

Tween& Tween::OnComplete(std::function<void()> call) {
    // Id 0 has no entry to hold the call, so it runs here, before OnComplete returns. A non-zero
    // id whose tween has since ended finds no entry either, and its call is dropped unrun.
    if (id_ == 0) {
        if (call) call();
    } else {
        system_->SetOnComplete(id_, std::move(call));
    }
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    system_->SetEase(id_, ease);
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (id_ == 0 && seconds > 0.0f)
        Log::Warning("A 0-second tween has already been applied; its delay is ignored");
    system_->SetDelay(id_, seconds);
    return *this;
}

bool Tween::IsActive() const {
    return system_->IsActive(id_);
}

void Tween::Kill() {
    system_->Kill(id_);
}

} // namespace buzz
