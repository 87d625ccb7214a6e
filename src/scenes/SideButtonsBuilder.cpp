#include "scenes/SideButtonsBuilder.h"

#include "progression/CurrencyManager.h"
#include "progression/ModeSelectDetail.h"
#include "scenes/GamePlayManagers.h"
#include "scenes/InterfacePieces.h"

namespace buzz {

using namespace InterfaceStyle;

SideButtons BuildSideButtons(SceneObject& main, SceneObject& modeScreen, SceneObject& settings,
                             const GamePlayManagers& m) {
    const Listener openModeScreen = SetShown(&modeScreen, true);
    const Listener fillModeScreen =
        Call(Ref<ModeSelectDetail>(m.modeSelect), &ModeSelectDetail::ModeDataSetFunction);
    SceneObject& modes =
        Action(main, "ModesButton",
               Box{.anchor = {0.0f, 1.0f}, .offset = {105.0f, -265.0f}, .size = {170.0f, 100.0f}}, "MODES",
               AdColor,
               [=] {
                   openModeScreen();
                   fillModeScreen();
               })
            .Object();
    SceneObject& menu =
        Action(main, "SettingsButton",
               Box{.anchor = {1.0f, 1.0f}, .offset = {-105.0f, -228.0f}, .size = {170.0f, 84.0f}}, "MENU",
               AdColor, SetShown(&settings, true))
            .Object();
    const Box wheelPlace{.anchor = {1.0f, 1.0f}, .offset = {-105.0f, -322.0f}, .size = {170.0f, 84.0f}};
    SceneObject& wheelAd =
        Action(main, "SpinWheelWatchAdButton", wheelPlace, "WHEEL", AdColor, nullptr).Object();
    SceneObject& wheel = Action(main, "SpinWheelButton", wheelPlace, "SPIN", Gold, nullptr).Object();
    wheel.SetActive(false);
    m.currency->SpinWheelWatchAdButton = &wheelAd;
    m.currency->SpinWheelButton = &wheel;
    return {modes, menu, wheelAd, wheel};
}

} // namespace buzz
