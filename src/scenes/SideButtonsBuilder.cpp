/*
 * Places four buttons on the main interface: the mode selection at the left edge, the settings at
 * the right edge and the prize wheel's pair below the settings. The first two open their windows
 * by themselves. The wheel's two get no listener here; they are handed to the CurrencyManager and
 * returned to the caller.
 */
#include "scenes/SideButtonsBuilder.h"

#include "progression/CurrencyManager.h"
#include "progression/ModeSelectDetail.h"
#include "scenes/GamePlayManagers.h"
#include "scenes/InterfacePieces.h"

namespace buzz {

using namespace InterfaceStyle;

namespace {

// Centre of the first row of side buttons, a gap under the top bar, either side of the goal.
constexpr float FirstRow = -(TopBarHeight + MinGap + MinTouch * 0.5f);
constexpr float RowGap = MinGap + 8.0f;

} // namespace

SideButtons BuildSideButtons(SceneObject& main, SceneObject& modeScreen, SceneObject& settings,
                             const GamePlayManagers& m) {
    const Listener openModeScreen = SetShown(&modeScreen, true);
    const Listener fillModeScreen =
        Call(Ref<ModeSelectDetail>(m.modeSelect), &ModeSelectDetail::ModeDataSetFunction);
    SceneObject& modes =
        Action(main, "ModesButton",
               Box{.anchor = {0.0f, 1.0f}, .offset = {105.0f, FirstRow}, .size = {170.0f, MinTouch}}, "MODES",
               AdColor,
               [=] {
                   // The screen is shown first and its mode data set second, on every tap, so each
                   // opening sets the data anew.
                   openModeScreen();
                   fillModeScreen();
               })
            .Object();
    SceneObject& menu =
        Action(main, "SettingsButton",
               Box{.anchor = {1.0f, 1.0f}, .offset = {-105.0f, FirstRow}, .size = {170.0f, MinTouch}}, "MENU",
               AdColor, SetShown(&settings, true))
            .Object();
    // Both wheel buttons share this one box, a row below the settings button, so only one of them
    // should be active at a time.
    const Box wheelPlace{.anchor = {1.0f, 1.0f},
                         .offset = {-105.0f, FirstRow - MinTouch - RowGap},
                         .size = {170.0f, MinTouch}};
    SceneObject& wheelAd =
        Action(main, "SpinWheelWatchAdButton", wheelPlace, "WHEEL", AdColor, nullptr).Object();
    SceneObject& wheel = Action(main, "SpinWheelButton", wheelPlace, "SPIN", Gold, nullptr).Object();
    // The ad button is the one that shows at the start; the spin button waits hidden in the same
    // spot.
    wheel.SetActive(false);
    m.currency->SpinWheelWatchAdButton = &wheelAd;
    m.currency->SpinWheelButton = &wheel;
    return {modes, menu, wheelAd, wheel};
}

} // namespace buzz
