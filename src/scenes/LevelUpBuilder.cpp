/*
 * Builds the level-up window and the top bar button that opens it, and gives the EXPLevelScript
 * the labels and buttons it works with. BuildLevelUp copies the offer into the script, makes the
 * window, then makes the button, whose listener needs the window and its cross. A tap on that
 * button shows the window and the blocker, lets the script prepare the reward and the cash button,
 * and last hands the cross to the PanelCrossButtonScript. `m.exp` is used unchecked, so it must be
 * set before the build.
 */
#include "scenes/LevelUpBuilder.h"

#include "platform/Animator.h"
#include "platform/AnimatorFlags.h"
#include "platform/TextLabel.h"
#include "presentation/PanelCrossButtonScript.h"
#include "progression/EXPLevelScript.h"
#include "scenes/GamePlayManagers.h"
#include "scenes/InterfacePieces.h"
#include "scenes/LivelyControls.h"
#include "scenes/TopBarBuilder.h"

namespace buzz {

using namespace InterfaceStyle;

namespace {

struct LevelUpPanel {
    SceneObject& panel;
    SceneObject& closeButton;
};

// The three reward buttons stand 170 units apart (y 60, -110 and -280) and are MinTouch, 132,
// high. That leaves 38 between neighbours, above MinGap's 24.
LevelUpPanel BuildPanel(SceneObject& canvas, SceneObject& blocker, EXPLevelScript& exp) {
    const Ref<EXPLevelScript> xp(&exp);
    SceneObject& levelUp = Modal(canvas, "LevelUpPanel", "Level Up!");
    exp.LevelUpPanelText = &UiKit::Label(
        levelUp, "Amount", Box{.offset = {0.0f, 250.0f}, .size = {800.0f, 100.0f}}, "", 72.0f, Gold);
    AddShine(Action(levelUp, "CollectButton", Box{.offset = {0.0f, 60.0f}, .size = {500.0f, MinTouch}},
                    "COLLECT", BuyColor,
                    Call(xp, [](EXPLevelScript& script) { script.CollectRewardFunction(1); })));
    exp.AdsMultiPlierButton =
        &Action(levelUp, "WatchAdButton", Box{.offset = {0.0f, -110.0f}, .size = {500.0f, MinTouch}}, "AD x2",
                AdColor, Call(xp, [](EXPLevelScript& script) { script.WatchAdCollectRewardFunction(2); }))
             .Object();
    // The caption is empty because two labels share the face: the multiplier in the upper half,
    // the amount in the lower. The listener reads MultiplyValue at the tap, so a value set after
    // the build still counts.
    SceneObject& multiplier =
        Action(
            levelUp, "CashButton", Box{.offset = {0.0f, -280.0f}, .size = {500.0f, MinTouch}}, "", Gold,
            Call(xp, [](EXPLevelScript& script) { script.CashCollectRewardFunction(script.MultiplyValue); }))
            .Object();
    exp.MultiplierButton = &multiplier;
    exp.MultiplyValueShowText =
        &UiKit::Label(multiplier, "Multiplier", Stretch{.min = {0.0f, 0.5f}}, "", 40.0f, Ink);
    exp.MultiplierAmountText =
        &UiKit::Label(multiplier, "CashAmount", Stretch{.max = {1.0f, 0.5f}}, "", 40.0f, Ink);
    // Held as values because the cross's listener copies them and runs after this function has
    // returned.
    const Listener hidePanel = SetShown(&levelUp, false), hideBlocker = SetShown(&blocker, false);
    SceneObject& close = CloseButton(levelUp, [=] {
        hidePanel();
        hideBlocker();
    });
    exp.LevelUpPanel = &levelUp;
    return {levelUp, close};
}

// Opens the panel over a dimmed top bar with the reward shown and the cash button
// enabled as the cash allows; the closing cross comes a moment later.
SceneObject& BuildCollectButton(SceneObject& top, const LevelUpPanel& panel, SceneObject& blocker,
                                const GamePlayManagers& m) {
    // The listener outlives this call, so it copies these references instead of capturing `panel`
    // or `m`.
    const Ref<SceneObject> levelUp(&panel.panel), blockerRef(&blocker), close(&panel.closeButton);
    const Ref<EXPLevelScript> xp(m.exp);
    const Ref<PanelCrossButtonScript> cross(m.crossButton);
    // Hangs from the bar's right edge: centred 90 units in and 140 wide, it covers 20 to 160 units
    // from that edge.
    Button& collectButton = Action(
        top, "CollectButton", Box{.anchor = {1.0f, 0.5f}, .offset = {-90.0f, 0.0f}, .size = {140.0f, 140.0f}},
        "UP", BuyColor, [=] {
            BUZZ_ASSERT(levelUp && xp && blockerRef && cross, "the level-up is not wired");
            // Leaves before anything is shown, so the blocker cannot come up without its window.
            if (!levelUp || !xp) return;
            levelUp->SetActive(true);
            if (blockerRef) blockerRef->SetActive(true);
            xp->ConvertCurrencyFunction();
            xp->MultiplierButtonActiveFunction();
            if (cross) cross->CrossButtonActiveFunction(close);
        });
    SceneObject& collect = collectButton.Object();
    collect.Add<Animator>().SetBool(AnimatorFlag::Pulse, true);
    AddShine(collectButton);
    collect.SetActive(false);
    m.exp->CollectRewardButton = &collect;
    return collect;
}

} // namespace

LevelUp BuildLevelUp(SceneObject& canvas, const TopBar& topBar, const OfferContent::LevelUp& offer,
                     const GamePlayManagers& m) {
    m.exp->MultiplyBuyAmount = offer.cashPrice;
    m.exp->MultiplyValue = offer.cashMultiplier;
    const LevelUpPanel panel = BuildPanel(canvas, topBar.levelUpBlocker, *m.exp);
    SceneObject& collect = BuildCollectButton(topBar.bar, panel, topBar.levelUpBlocker, m);
    return {panel.panel, panel.closeButton, collect};
}

} // namespace buzz
