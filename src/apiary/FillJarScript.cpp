/*
 * Turns each entering object tagged "Honey" into statistics, money, a floating amount and a higher
 * jar level. OnVolumeEnter runs these steps in order, and check gates the level alone, so drops
 * that land just after a full jar still pay. At the full level it hands over to the jar line,
 * resets the fill value and starts TimeDelay, which opens the gate again.
 */
#include "apiary/FillJarScript.h"

#include "apiary/ObjectMoveLoopScrip.h"
#include "apiary/ProcessManager.h"
#include "boosters/HoneyColorScript.h"
#include "money/CurrencyManagerScript.h"
#include "money/Preferences.h"
#include "money/ShortAmount.h"
#include "platform/Application.h"
#include "platform/Assert.h"
#include "platform/Material.h"
#include "platform/MaterialProperties.h"
#include "platform/ReducedMotion.h"
#include "platform/Tween.h"
#include "platform/WorldTextLabel.h"
#include "presentation/FadeAway.h"
#include "progression/Statistics.h"

#include <cmath>
#include <string>

namespace buzz {

namespace {
constexpr float EmptyLevel = 3.0f;
constexpr float LevelStep = 0.4f;
/// Thirteen steps of 0.4 from 3 pass this in single precision; twelve do not.
constexpr float FullLevel = -1.9f;
} // namespace

long long FillJarScript::DeliveryEarning() {
    const int multiplier = ProcessManager::Instance ? ProcessManager::Instance->PerHeadEarnMultiply : 1;
    // Widened before the multiplication, so the product is formed in long long.
    return static_cast<long long>(Preferences::Instance().PerHeadEarn()) * multiplier;
}

void FillJarScript::OnVolumeEnter(SceneObject& other) {
    if (other.tag != "Honey") return;
    DropEarningText();
    // Counted first, so that the preference save the delivery's experience makes takes it along.
    Statistics::Delivered(DeliveryEarning());
    delivered.Announce();
    if (CurrencyManagerScript::Instance)
        CurrencyManagerScript::Instance->AddCurrency(std::to_string(DeliveryEarning()));
    BUZZ_ASSERT(HoneyMaterial && objectMoveLoopScript && FillJarObj,
                "the jar was built without its honey material, jar line or full-jar effect");
    if (check) {
        // The value falls as the jar fills: after twelve drops it is about -1.8, still above
        // FullLevel, and the thirteenth brings it to about -2.2.
        HoneyJarFillValue -= LevelStep;
        if (HoneyMaterial)
            HoneyMaterial->SetFloat(MaterialProperty::IdOf(MaterialProperty::FillAmount), HoneyJarFillValue);
    }
    // The drop disappears whether or not it raised the level.
    other.SetActive(false);
    if (HoneyJarFillValue <= FullLevel) {
        check = false;
        if (objectMoveLoopScript) objectMoveLoopScript->ResetTargetFunction();
        if (FillJarObj) FillJarObj->SetActive(true);
        // Reset at once, because drops keep arriving while check is false and a value left at or
        // below FullLevel would start another jar change with each of them.
        HoneyJarFillValue = EmptyLevel;
        if (HoneyMaterial)
            HoneyMaterial->SetFloat(MaterialProperty::IdOf(MaterialProperty::FillAmount), EmptyLevel);
        StartSequence(TimeDelay(), "TimeDelay");
    }
}

void FillJarScript::DropEarningText() {
    ProcessManager* manager = ProcessManager::Instance;
    BUZZ_ASSERT(!manager || manager->CoinTextPrefab,
                "the apiary manager was built without its earning pop-up");
    if (!manager || !manager->CoinTextPrefab) return;
    // The jar's own position serves when there are no pop-up places.
    glm::vec3 position = GetTransform().Position();
    if (!CoinSpawnPoint.empty()) {
        const int index = Application::Current()->Rng().Range(0, static_cast<int>(CoinSpawnPoint.size()));
        BUZZ_ASSERT(CoinSpawnPoint[index], "the jar was built with an empty pop-up place");
        if (CoinSpawnPoint[index]) position = CoinSpawnPoint[index]->transform.Position();
    }
    SceneObject& popUp = GetWorld().Copy(manager->CoinTextPrefab, position, GetTransform().Rotation(),
                                         manager->parentConvas.Get());
    const long long earning = DeliveryEarning();
    // The honey booster's bonus shows here only; the money credited is the earning.
    const float bonus = HoneyColorScript::Instance ? HoneyColorScript::Instance->CalculateValue : 0.0f;
    const float amount = bonus + static_cast<float>(earning);
    std::string text = ShortAmount::CurrencyToString(std::round(amount));
    // The padding depends on the earning without the bonus: 1000 gets none, 1001 does.
    if (earning >= 1001) text = "     " + text;
    if (auto* label = popUp.GetInChildren<WorldTextLabel>()) label->text = std::move(text);
    // With reduced motion the amount fades where it stands instead of rising 5.8 units; both take
    // two seconds.
    if (ReducedMotion::IsOn())
        FadeAway::Start(popUp, 2.0f);
    else
        Tween::Move(popUp, popUp.transform.Position() + glm::vec3(0.0f, 5.8f, 0.0f), 2.0f);
    // Half a second longer than the fade or rise, so the pop-up is not removed while it still
    // runs.
    GetWorld().Remove(popUp, 2.5);
}

Sequence FillJarScript::TimeDelay() {
    co_await Wait(2.0);
    check = true;
}

} // namespace buzz
