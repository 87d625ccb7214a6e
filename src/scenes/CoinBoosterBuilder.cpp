/*
 * Builds the coin multiplier panel, its opener and the countdown tags, and hands them to the
 * managers that run them. BuildPanel makes the x2 and x3 choice and stores its widgets in
 * ProcessManager's fields; BuildCoinBooster adds the opener, the countdowns and the timed
 * main-menu x2, whose widgets go to CoinMultiplyTimerScript. Taps then reach those two managers
 * through the listeners set here. WireBoosterWatchAds has to run afterwards, since it needs the
 * buttons returned in CoinBooster.
 */
#include "scenes/CoinBoosterBuilder.h"

#include "apiary/ProcessManager.h"
#include "boosters/CoinMultiplyTimerScript.h"
#include "platform/ArtNames.h"
#include "platform/Image.h"
#include "platform/TextLabel.h"
#include "presentation/PanelCrossButtonScript.h"
#include "scenes/GamePlayManagers.h"
#include "scenes/InterfacePieces.h"
#include "services/RewardedAdScript.h"

#include <string>

namespace buzz {

using namespace InterfaceStyle;

namespace {

// The side columns of buttons under the top bar: rows one thumb and a gap
// apart.
constexpr float ColumnX = 105.0f;
// Offsets run down from the top edge, so they are negative. The first bracket reaches the centre
// of the first row; the second steps one row further, by a button's height, a gap and 8 units.
constexpr float SecondRow = -(TopBarHeight + MinGap + MinTouch * 0.5f) - (MinTouch + MinGap + 8.0f);
constexpr float ThirdRow = SecondRow - (MinTouch + MinGap + 8.0f);
constexpr float TimerHeight = 60.0f;
/// Narrow enough to stay clear of the power-up buttons beside them.
constexpr float TimerWidth = 230.0f;

// Both members refer to objects in the scene, so copying a Timer copies no widget.
struct Timer {
    SceneObject& object;
    TextLabel& text;
};

// A dark tag naming its booster beside its countdown; it takes no taps.
Timer BuildTimer(SceneObject& parent, std::string name, const Box& place, std::string booster) {
    SceneObject& tag = UiKit::Panel(parent, std::move(name), place, PanelColor);
    tag.Get<Image>()->raycastTarget = false;
    UiKit::Label(tag, "Booster", Stretch{.max = {0.3f, 1.0f}}, std::move(booster), MinText, Gold);
    TextLabel& text =
        UiKit::Label(tag, "Text", Stretch{.min = {0.3f, 0.0f}}, "00 : 00", MinText, Colors::White);
    // Starts hidden, so the placeholder 00 : 00 does not show on a fresh screen.
    tag.SetActive(false);
    return {tag, text};
}

struct Panel {
    SceneObject& panel;
    SceneObject& activate;
};

// Only the panel and the activate button go back to the caller, which needs them for the opener
// and the ad wiring; the other widgets are reached through the fields set on `process`.
Panel BuildPanel(SceneObject& canvas, SceneObject& blocker, ProcessManager& process) {
    const Ref<ProcessManager> manager(&process);
    SceneObject& panel = Modal(canvas, "CoinMultiplierPanel", "Coin Booster");
    process.MultiplyBy2BoosterIcon = std::string(Picture::Coin);
    process.MultiplyBy3BoosterIcon = std::string(Picture::Gem);
    process.MultiplyPanelIcon =
        UiKit::Panel(panel, "Icon", Box{.offset = {0.0f, 280.0f}, .size = {200.0f, 200.0f}}, Colors::White,
                     process.MultiplyBy2BoosterIcon)
            .Get<Image>();
    process.MultiplyPanelIcon->raycastTarget = false;
    // Until a choice is made the panel offers x2, which is what an activation then pays.
    process.MultiplyPanelText =
        &UiKit::Label(panel, "Text", Box{.offset = {0.0f, 110.0f}, .size = {800.0f, 110.0f}},
                      "Faster the Bee to Get Earnings With X2", MinText + 4.0f, Colors::White);
    // The two buttons sit either side of the centre: at -170 and 170 with a width of 280, their
    // inner edges are 60 units apart. Each listener copies its own value, so X3Button calls
    // SelectMultiplyValue(3).
    for (const int value : {2, 3})
        Action(panel, "X" + std::to_string(value) + "Button",
               Box{.offset = {value == 2 ? -170.0f : 170.0f, -40.0f}, .size = {280.0f, MinTouch}},
               "X" + std::to_string(value), Gold,
               Call(manager, [value](ProcessManager& m) { m.SelectMultiplyValue(value); }));
    Button& activate =
        Action(panel, "ActivateButton", Box{.offset = {0.0f, -230.0f}, .size = {520.0f, 170.0f}},
               "Get X2 \n Activate", AdColor, Call(manager, &ProcessManager::CoinMultiplierFunction));
    process.MultiplyButtonText = activate.Object().GetInChildren<TextLabel>();
    // Closing has to run both listeners: the blocker is a separate object and would go on dimming
    // the top bar if only the panel were hidden.
    const Listener hidePanel = SetShown(&panel, false), hideBlocker = SetShown(&blocker, false);
    CloseButton(panel, [=] {
        hidePanel();
        hideBlocker();
    });
    process.CoinMultiplierPanel = &panel;
    process.TopBarBlock = &blocker;
    return {panel, activate.Object()};
}

} // namespace

// The process and coinMultiply managers are dereferenced without a test, so both must exist before
// this call.
CoinBooster BuildCoinBooster(SceneObject& canvas, SceneObject& main, SceneObject& blocker,
                             const OfferContent::CoinBooster& offer, const GamePlayManagers& m) {
    ProcessManager& process = *m.process;
    const Panel built = BuildPanel(canvas, blocker, process);
    SceneObject& panel = built.panel;
    // BuildPanel has to come first, because the close button is found here by name among the
    // panel's children.
    const Ref<SceneObject> panelRef(&panel), blockerRef(&blocker), close(panel.FindChild("CloseButton"));
    const Ref<PanelCrossButtonScript> cross(m.crossButton);
    SceneObject& open =
        Action(main, "BoostButton",
               Box{.anchor = {0.0f, 1.0f}, .offset = {ColumnX, SecondRow}, .size = {170.0f, MinTouch}},
               "BOOST", Gold,
               [=] {
                   BUZZ_ASSERT(panelRef && blockerRef && cross, "the coin booster panel is not wired");
                   // Each reference is tested on its own, so one missing piece does not keep the
                   // others from being shown.
                   if (panelRef) panelRef->SetActive(true);
                   if (blockerRef) blockerRef->SetActive(true);
                   if (cross) cross->CrossButtonActiveFunction(close);
               })
            .Object();

    // Each countdown on its own row under the button, x2 above x3.
    const auto timerPlace = [](float row) {
        // The x offset is 20 + 230 / 2 = 135, which leaves a margin of 20 between the screen's
        // left edge and the tag.
        return Box{.anchor = {0.0f, 1.0f},
                   .offset = {20.0f + TimerWidth * 0.5f, row},
                   .size = {TimerWidth, TimerHeight}};
    };
    // Half the button, a gap and half a tag lead from the button's centre to the first countdown's
    // centre; the second lies a whole tag and a gap lower.
    const float firstTimer = SecondRow - MinTouch * 0.5f - MinGap - TimerHeight * 0.5f;
    const Timer x2 = BuildTimer(main, "X2Timer", timerPlace(firstTimer), "x2");
    const Timer x3 = BuildTimer(main, "X3Timer", timerPlace(firstTimer - TimerHeight - MinGap), "x3");
    process.MultiplierTimerObject = &x2.object;
    process.MultiplierTimerText = &x2.text;
    process.Multiplier3xTimerObject = &x3.object;
    process.Multiplier3xTimerText = &x3.text;

    // The main-menu x2 is offered at the panel's foot; while it runs its countdown shows on
    // the right, under the wheel.
    CoinMultiplyTimerScript& menu = *m.coinMultiply;
    const Box menuPlace{.offset = {0.0f, -420.0f}, .size = {520.0f, MinTouch}};
    // The same menuMinutes feeds the label and the call, so the two cannot disagree. The listener
    // keeps a copy, so it does not depend on `offer` staying alive.
    SceneObject& menuButton = Action(panel, "MenuBoostButton", menuPlace,
                                     "X2 FOR " + std::to_string(offer.menuMinutes) + " MIN", AdColor,
                                     Call(Ref<CoinMultiplyTimerScript>(&menu),
                                          [minutes = offer.menuMinutes](CoinMultiplyTimerScript& s) {
                                              s.CoinMultiplyFunction(minutes);
                                          }))
                                  .Object();
    // Mirrors the left column from the right edge: -20 - 230 / 2 = -135.
    const Timer menuTimer = BuildTimer(main, "MenuBoostTimer",
                                       Box{.anchor = {1.0f, 1.0f},
                                           .offset = {-20.0f - TimerWidth * 0.5f, ThirdRow},
                                           .size = {TimerWidth, TimerHeight}},
                                       "x2");
    menu.ButtonObj = &menuButton;
    menu.TimerObj = &menuTimer.object;
    menu.textInfo = &menuTimer.text;
    return {open, panel, built.activate, menuButton};
}

void WireBoosterWatchAds(const GamePlayManagers& m, const CoinBooster& booster,
                         const std::vector<SceneObject*>& powerUps) {
    std::vector<RewardedAdScript::WatchAdButtonRule>& buttons = m.rewarded->WatchAdsButton;
    // CoinBooster holds references, so these are the addresses of the buttons themselves and
    // `booster` may be a temporary. The rules are appended, so a second call would list each
    // button twice.
    buttons.push_back({&booster.activateButton, nullptr});
    buttons.push_back({&booster.menuButton, nullptr});
    for (SceneObject* powerUp : powerUps)
        buttons.push_back({powerUp, nullptr});
}

} // namespace buzz
