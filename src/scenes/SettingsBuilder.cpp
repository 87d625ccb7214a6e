#include "scenes/SettingsBuilder.h"

#include "progression/CurrencyManager.h"
#include "scenes/InterfacePieces.h"
#include "scenes/SoundSwitchesBuilder.h"
#include "services/AdServiceManager.h"

namespace buzz {

using namespace InterfaceStyle;

namespace {

// The ad manager lives across scenes and may come later than the settings' buttons.
Listener CallAds(void (AdServiceManager::*operation)()) {
    return [operation] {
        AdServiceManager* ads = AdServiceManager::Instance();
        BUZZ_ASSERT(ads, "the run has its ad manager before a settings button can be tapped");
        if (ads) (ads->*operation)();
    };
}

} // namespace

Settings BuildSettings(SceneObject& settings, CurrencyManager& currency, SoundScript& sound) {
    Button& rateUs = Action(settings, "RateUsButton", Box{.offset = {0.0f, 230.0f}, .size = {600.0f, 140.0f}},
                            "RATE US", BuyColor, CallAds(&AdServiceManager::RateUs));
    Button& moreFun =
        Action(settings, "MoreFunButton", Box{.offset = {0.0f, 60.0f}, .size = {600.0f, 140.0f}},
               "MORE GAMES", AdColor, CallAds(&AdServiceManager::MoreFun));
    Button& reset = Action(settings, "ResetButton", Box{.offset = {0.0f, -180.0f}, .size = {600.0f, 140.0f}},
                           "RESET GAME", CloseColor, nullptr);
    // Under the reset button, inside the window's bottom edge.
    BuildSoundSwitches(
        UiKit::Group(settings, "SoundSwitches", Box{.offset = {0.0f, -390.0f}, .size = SoundSwitchesSize}),
        sound);
    CloseButton(settings, SetShown(&settings, false));
    // Made after the settings' own buttons so it lies over them.
    constexpr glm::vec2 confirmSize{760.0f, 520.0f};
    SceneObject& confirm = Modal(settings, "ResetConfirm", "Reset all progress?", confirmSize);
    UiKit::Label(confirm, "Warning", Box{.offset = {0.0f, 50.0f}, .size = {640.0f, 60.0f}},
                 "Every apiary starts over.", 40.0f);
    Action(confirm, "ResetButton", Box{.offset = {-170.0f, -120.0f}, .size = {300.0f, 130.0f}}, "RESET",
           CloseColor, Call(Ref<CurrencyManager>(&currency), &CurrencyManager::Reset));
    Action(confirm, "CancelButton", Box{.offset = {170.0f, -120.0f}, .size = {300.0f, 130.0f}}, "CANCEL",
           BuyColor, SetShown(&confirm, false));
    reset.AddListener(SetShown(&confirm, true));
    return {rateUs.Object(), moreFun.Object(), reset.Object(), confirm};
}

} // namespace buzz
