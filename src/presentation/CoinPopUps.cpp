/*
 * Sends reusable coins from a screen point toward one target. The world-point and control entry
 * points convert to screen pixels and call PopUp, which places inactive coins, sets their delay
 * and speed, then activates them. Activation starts each coin's motion and countdown, and the
 * countdown's switch-off makes it free again.
 */
#include "presentation/CoinPopUps.h"

#include "platform/Camera.h"
#include "platform/SceneObject.h"
#include "platform/StaticReset.h"
#include "platform/UiRect.h"
#include "platform/World.h"
#include "presentation/CoinObjectDestroyScript.h"
#include "presentation/CoinsMoveScript.h"

#include <algorithm>
#include <cmath>

namespace buzz {

CoinPopUps* CoinPopUps::Instance = nullptr;

namespace {

const StaticReset resetInstance{[] { CoinPopUps::Instance = nullptr; }};

// Spreads coins evenly over a disc, the same way every time.
glm::vec2 ScatterOffset(int index, int count, float radius) {
    constexpr float goldenAngle = 2.39996323f;
    // The square root keeps the density even over the area: with 6 coins and radius 120, the first
    // lies about 35 units out and the last about 115.
    const float share =
        std::sqrt((static_cast<float>(index) + 0.5f) / static_cast<float>(std::max(count, 1)));
    const float angle = goldenAngle * static_cast<float>(index);
    return radius * share * glm::vec2(std::cos(angle), std::sin(angle));
}

} // namespace

void CoinPopUps::OnCreate() {
    Instance = this;
}

void CoinPopUps::OnRemove() {
    // OnCreate lets a newer instance take over, so an older one leaving must not clear it.
    if (Instance == this) Instance = nullptr;
}

SceneObject* CoinPopUps::FreeCoin() const {
    for (const Ref<SceneObject>& coin : coins)
        if (coin && !coin->ActiveSelf()) return coin.Get();
    return nullptr;
}

void CoinPopUps::PopUp(const glm::vec2& screenPoint) {
    const std::optional<ScreenRect> area = UiRect::RectOf(Object());
    const std::optional<UiRect::Extent> extent = UiRect::ExtentOf(Object());
    // A zero scale would divide by zero below, so no coin sets out.
    if (!area || !extent || extent->pixelsPerUnit.x <= 0.0f || extent->pixelsPerUnit.y <= 0.0f) return;
    const glm::vec2 from = (screenPoint - area->min) / extent->pixelsPerUnit;
    for (int i = 0; i < coinsPerPopUp; ++i) {
        SceneObject* coin = FreeCoin();
        if (!coin) return; // every coin is out: this pop-up shows fewer
        CoinsMoveScript* move = coin->Get<CoinsMoveScript>();
        CoinObjectDestroyScript* removal = coin->Get<CoinObjectDestroyScript>();
        UiRect* rect = coin->Get<UiRect>();
        if (!move || !removal || !rect) continue;
        rect->SetAnchoredPosition(from + ScatterOffset(i, coinsPerPopUp, spread));
        move->target = target;
        move->DelayTime = delaySeconds + staggerSeconds * static_cast<float>(i);
        // Fast enough to land and bounce before the coin is taken out, on any screen.
        const float flightSeconds = removal->lifeSeconds - move->DelayTime - CoinsMoveScript::BounceSeconds;
        glm::vec2 goal;
        // Reads the target and position set above; without a reachable target the distance is 0
        // and the default speed stands.
        const float distance = move->TargetPoint(goal) ? glm::length(goal - rect->AnchoredPosition()) : 0.0f;
        // Aims to land within 80% of the time left: with the defaults the sixth coin has 5 - 0.8 -
        // 1 = 3.2 s, so beyond 1500 * 2.56 = 3840 units it flies faster.
        move->speed = flightSeconds > 0.0f ? std::max(speed, distance / (flightSeconds * 0.8f)) : speed;
        // Comes last because activation starts the coin's sequences, which read the values set
        // above; it also makes FreeCoin pass over this coin on the next turn.
        coin->SetActive(true);
    }
}

void CoinPopUps::PopUpAtWorld(const glm::vec3& worldPoint) {
    if (const Camera* camera = Camera::Main(GetWorld()))
        PopUp(glm::vec2(camera->WorldToScreenPoint(worldPoint)));
}

void CoinPopUps::PopUpOver(const SceneObject& control) {
    if (const std::optional<ScreenRect> rect = UiRect::RectOf(control)) PopUp(rect->Center());
}

int CoinPopUps::CoinsOut() const {
    return static_cast<int>(std::count_if(coins.begin(), coins.end(),
                                          [](const Ref<SceneObject>& c) { return c && c->ActiveSelf(); }));
}

int CoinPopUps::CoinsFlying() const {
    return static_cast<int>(std::count_if(coins.begin(), coins.end(), [](const Ref<SceneObject>& c) {
        const CoinsMoveScript* move = c ? c->Get<CoinsMoveScript>() : nullptr;
        // A coin still waiting or already bouncing has check false, so it counts as out but not as
        // flying.
        return move && c->ActiveSelf() && move->check;
    }));
}

} // namespace buzz
