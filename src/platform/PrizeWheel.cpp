#include "platform/PrizeWheel.h"

#include "platform/Application.h"
#include "platform/Random.h"
#include "platform/RandomStreams.h"
#include "platform/World.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <numbers>

namespace buzz {

namespace {

constexpr float Tau = 2.0f * std::numbers::pi_v<float>;

float Wrapped(float angle) {
    const float a = std::fmod(angle, Tau);
    return a < 0.0f ? a + Tau : a;
}

// Eases out harder than a square, so the last slots pass slowly under the pointer.
float EaseOutQuart(float t) {
    const float u = 1.0f - t;
    return 1.0f - u * u * u * u;
}

} // namespace

int PrizeWheel::PickSlot(const std::vector<Prize>& prizes, float draw) {
    float total = 0.0f;
    for (const Prize& prize : prizes)
        total += std::max(prize.weight, 0.0f);
    if (prizes.empty()) return 0;
    if (total <= 0.0f) return 0;
    float left = draw * total;
    for (size_t i = 0; i < prizes.size(); ++i) {
        const float weight = std::max(prizes[i].weight, 0.0f);
        if (weight > 0.0f && left < weight) return static_cast<int>(i);
        left -= weight;
    }
    // A draw of exactly 1 falls past the end: the last slot that can win.
    for (size_t i = prizes.size(); i-- > 0;)
        if (prizes[i].weight > 0.0f) return static_cast<int>(i);
    return 0;
}

float PrizeWheel::SlotAngle(int slot) const {
    return prizes.empty() ? 0.0f : Tau * static_cast<float>(slot) / static_cast<float>(prizes.size());
}

int PrizeWheel::SlotUnderPointer() const {
    if (prizes.empty()) return 0;
    // A slot's centre is under the pointer when the disc has turned back by its angle.
    const float step = Tau / static_cast<float>(prizes.size());
    const int n = static_cast<int>(prizes.size());
    const int slot = static_cast<int>(std::floor(Wrapped(-angle_ + step * 0.5f) / step));
    return ((slot % n) + n) % n;
}

bool PrizeWheel::Spin() {
    if (spinning_ || prizes.empty()) return false;
    Random& draws = random ? *random : Application::Current()->Stream(RandomStream::Wheel);
    target_ = PickSlot(prizes, draws.Range(0.0f, 1.0f));
    // Rest anywhere inside the slot but near its edges, so the slot is never in doubt.
    const float step = Tau / static_cast<float>(prizes.size());
    const float within = draws.Range(-0.35f, 0.35f) * step;
    const float rest = Wrapped(-SlotAngle(target_) + within);
    from_ = angle_;
    // Clockwise, as a wheel flicked from the right turns: down to the resting angle.
    const float back = Wrapped(from_ - rest);
    to_ = from_ - back - Tau * static_cast<float>(turns);
    elapsed_ = 0.0;
    spinning_ = true;
    return true;
}

void PrizeWheel::OnFrame() {
    if (!spinning_) return;
    elapsed_ += GetWorld().FrameTime();
    const float t = spinSeconds > 0.0f ? static_cast<float>(elapsed_ / spinSeconds) : 1.0f;
    angle_ = from_ + (to_ - from_) * EaseOutQuart(std::min(t, 1.0f));
    if (t >= 1.0f) {
        angle_ = Wrapped(to_);
        spinning_ = false;
        lastSlot_ = target_;
    }
    ShowAngle();
    if (spinning_) return;
    // A copy: a listener may add listeners.
    const std::vector<LandedListener> listeners = landed_;
    for (const LandedListener& listener : listeners)
        listener(target_);
}

void PrizeWheel::ShowAngle() {
    if (disc) disc->transform.SetLocalRotation(glm::angleAxis(angle_, glm::vec3(0.0f, 0.0f, 1.0f)));
}

} // namespace buzz
