/*
 * Builds the booster store's window, the button that opens it and three countdown chips, and
 * leaves pointers to them in the managers that run the boosters. Control comes back through
 * listeners: a press on an offer calls SpeedIncreaseTimerScript, while the other two ad rows call
 * ProcessManager and HoneyColorScript. BuildSpeedBoosterStore has to come first, because
 * WireSpeedBoosterAds takes the buttons it returns and adds them to the rewarded ads' rules.
 */
#include "scenes/SpeedBoosterBuilder.h"

#include "apiary/ProcessManager.h"
#include "boosters/HoneyColorScript.h"
#include "boosters/SpeedIncreaseTimerScript.h"
#include "platform/Image.h"
#include "platform/TextLabel.h"
#include "presentation/PanelCrossButtonScript.h"
#include "scenes/GamePlayManagers.h"
#include "scenes/InterfacePieces.h"
#include "scenes/LivelyControls.h"
#include "services/RewardedAdScript.h"

namespace buzz {

using namespace InterfaceStyle;

namespace {

// The right column beside the apiary: the opener in the fourth row, under the menu, the
// wheel and the main-menu booster's countdown, and the countdowns stacked under it.
constexpr float ColumnX = -105.0f;
constexpr float ColumnWidthUnits = 170.0f;
// Offsets go to a button's centre, hence the half height on top of the bar and the gap.
constexpr float FirstRow = -(TopBarHeight + MinGap + MinTouch * 0.5f);
constexpr float RowGap = MinGap + 8.0f;
constexpr float OpenerRow = FirstRow - 3.0f * (MinTouch + RowGap);
constexpr float CountdownHeight = 64.0f;
// Half the opener and half a chip are taken off, so that MinGap remains between their edges.
constexpr float FirstCountdown = OpenerRow - MinTouch * 0.5f - MinGap - CountdownHeight * 0.5f;

// Rows of 820 x 140 from the top of the window down: the offers with their factor,
// minutes and cash button, then the offers for an ad.
constexpr glm::vec2 StoreWindow{900.0f, 1340.0f};
constexpr float FirstOfferY = 430.0f;
// Rows are 140 high, so a step of 165 leaves 25 between them.
constexpr float OfferStep = 165.0f;

// Offers and ad rows share one numbering from the top: row 0 is centred at 430, row 1 at 265, and
// row 5 at 430 - 825 = -395.
Box RowPlace(int row) {
    return Box{.offset = {0.0f, FirstOfferY - OfferStep * static_cast<float>(row)}, .size = {820.0f, 140.0f}};
}

// A row that pays its booster for an ad: what it gives, and the watch-ad button.
SceneObject& AdOffer(SceneObject& store, std::string name, int row, std::string what, Listener request) {
    SceneObject& line = UiKit::Panel(store, std::move(name), RowPlace(row), RowColor);
    line.Get<Image>()->raycastTarget = false;
    UiKit::Label(line, "What", Box{.offset = {-170.0f, 0.0f}, .size = {440.0f, 70.0f}}, std::move(what),
                 MinText + 4.0f, Ink);
    // The button is returned, not the row, since the ad rules act on the button alone.
    return Action(line, "WatchAdButton", Box{.offset = {250.0f, 0.0f}, .size = {280.0f, MinTouch}},
                  "WATCH AD", AdColor, std::move(request))
        .Object();
}

// `index` is the offer's row and also the number its buy button sends. The caller has to push the
// results in the same order, so that this number is the entry's place in `speedincreaseclass`.
SpeedIncreaseClass BuildOffer(SceneObject& store, int index, const OfferContent::SpeedOffer& offer,
                              const Ref<SpeedIncreaseTimerScript>& script) {
    SceneObject& row = UiKit::Panel(store, "Offer" + std::to_string(index), RowPlace(index), RowColor);
    row.Get<Image>()->raycastTarget = false;
    SpeedIncreaseClass out;
    out.IncreaseSpeed = offer.factor;
    out.ShowIncreaseSpeedTimer = offer.minutes;
    out.BuyPrice = offer.cashPrice;
    // This field takes the whole row, not the buy button made below.
    out.IncreaseSpeedButton = &row;
    UiKit::Label(row, "Factor", Box{.offset = {-320.0f, 0.0f}, .size = {140.0f, 70.0f}},
                 "X" + std::to_string(offer.factor), NumberText, Ink);
    // The label starts empty; the entry carries its pointer so that the text can be set later.
    out.ShowTimeText = &UiKit::Label(row, "Minutes", Box{.offset = {-110.0f, 0.0f}, .size = {240.0f, 60.0f}},
                                     "", MinText + 4.0f, Ink);
    // The listener outlives this call, so it holds its own copies of the index and the script's
    // Ref.
    AddShine(Action(row, "BuyButton", Box{.offset = {250.0f, 0.0f}, .size = {280.0f, MinTouch}},
                    offer.cashPrice + " CASH", Gold,
                    Call(script, [index](SpeedIncreaseTimerScript& s) { s.CoinMultiplierFunction(index); })));
    return out;
}

// The success and failure message, over the store.
void BuildMessage(SceneObject& canvas, SpeedIncreaseTimerScript& script) {
    const MessageWindow message = Message(canvas, "SpeedStoreMessagePanel", "Boosters");
    script.LessPanelText = &message.text;
    script.LessCoinPanel = &message.panel;
}

// A countdown chip of the column: hidden until its booster runs.
SceneObject& Countdown(SceneObject& main, std::string name, int row, Color face) {
    // Each chip has a fixed slot, one chip height and a gap under the one before, so a running
    // booster keeps its place while those above it are hidden.
    SceneObject& chip = UiKit::Panel(
        main, std::move(name),
        Box{.anchor = {1.0f, 1.0f},
            .offset = {ColumnX, FirstCountdown - (CountdownHeight + MinGap) * static_cast<float>(row)},
            .size = {ColumnWidthUnits, CountdownHeight}},
        face);
    chip.Get<Image>()->raycastTarget = false;
    chip.SetActive(false);
    return chip;
}

TextLabel& CountdownText(SceneObject& chip, Box place) {
    return UiKit::Label(chip, "Text", place, "", MinText, Colors::White);
}

} // namespace

// Expects at least one offer, since the first one also sets the text of the ad row, and the
// managers for the speed store, process, honey and cross button to be set. The entries of `offers`
// are appended to the script's list, so a script should be given to this function once.
SpeedBoosterStore BuildSpeedBoosterStore(SceneObject& canvas, SceneObject& main,
                                         const OfferContent::SpeedBooster& offers,
                                         const GamePlayManagers& m) {
    SpeedIncreaseTimerScript& script = *m.speedStore;
    const Ref<SpeedIncreaseTimerScript> ref(&script);
    SceneObject& store = Modal(canvas, "SpeedStorePanel", "Boosters", StoreWindow);
    for (std::size_t i = 0; i < offers.offers.size(); ++i)
        script.speedincreaseclass.push_back(BuildOffer(store, static_cast<int>(i), offers.offers[i], ref));
    // The ad rows follow the last offer: with three offers they take rows 3, 4 and 5.
    const int adRow = static_cast<int>(offers.offers.size());
    const OfferContent::SpeedOffer& first = offers.offers.front();
    script.StoreWatchAdPowerButton =
        &AdOffer(store, "AdOffer", adRow,
                 "X" + std::to_string(first.factor) + " for " + std::to_string(first.minutes) + " MIN",
                 Call(ref, &SpeedIncreaseTimerScript::WatchAdCoinMultiplierFunction));
    ProcessManager& process = *m.process;
    SceneObject& superBeeAd =
        AdOffer(store, "SuperBeeOffer", adRow + 1, "Super Bees",
                Call(Ref<ProcessManager>(&process), &ProcessManager::SpeedIncreaseFunction));
    HoneyColorScript& honeyBooster = *m.honey;
    SceneObject& honeyAd =
        AdOffer(store, "HoneyOffer", adRow + 2, "Golden Honey",
                Call(Ref<HoneyColorScript>(&honeyBooster), &HoneyColorScript::HoneyColorChangeFunction));
    // A paid booster closes the store, so the player sees it run.
    process.SpeedIncreasePanel = &store;
    honeyBooster.HoneyColorChangePanel = &store;
    // Made before the opener, whose listener keeps a Ref to this cross.
    SceneObject& cross = CloseButton(store, SetShown(&store, false), StoreWindow);
    BuildMessage(canvas, script);

    // One press does two things in order: it shows the store, then gives the store's cross to
    // PanelCrossButtonScript. Both listeners are captured by value because they run long after
    // this function has returned.
    SceneObject& opener =
        Action(
            main, "SpeedStoreButton",
            Box{.anchor = {1.0f, 1.0f}, .offset = {ColumnX, OpenerRow}, .size = {ColumnWidthUnits, MinTouch}},
            "SPEED", BuyColor,
            [open = SetShown(&store, true),
             holdCross = Call(Ref<PanelCrossButtonScript>(m.crossButton),
                              [cross = Ref<SceneObject>(&cross)](PanelCrossButtonScript& script) {
                                  script.CrossButtonActiveFunction(cross);
                              })] {
                open();
                holdCross();
            })
            .Object();

    // This chip alone shows two texts, so its time is shifted right to leave the left side to the
    // factor; the other two centre a wider text.
    SceneObject& storeTimer = Countdown(main, "SpeedStoreTimer", 0, BuyColor);
    script.TimerObj = &storeTimer;
    script.TimerMultiplayText = &UiKit::Label(
        storeTimer, "Factor", Box{.offset = {-50.0f, 0.0f}, .size = {60.0f, 50.0f}}, "", MinText, Gold);
    script.timerText = &CountdownText(storeTimer, Box{.offset = {30.0f, 0.0f}, .size = {110.0f, 50.0f}});

    SceneObject& superBee = Countdown(main, "SuperBeeTimer", 1, AdColor);
    m.process->SpeedTimerObject = &superBee;
    m.process->SpeedTimerText = &CountdownText(superBee, Box{.size = {150.0f, 50.0f}});

    SceneObject& honey = Countdown(main, "HoneyTimer", 2, Ink);
    m.honey->HoneyTimerObject = &honey;
    m.honey->HoneyTimerText = &CountdownText(honey, Box{.size = {150.0f, 50.0f}});
    // The members are filled by position and share one type, so a swapped pair would still compile
    // and tie an ad rule to the wrong button.
    return {store, opener, *script.StoreWatchAdPowerButton, superBeeAd, honeyAd};
}

// Appends to the rules already there and refreshes once after the last one, so that the new
// buttons are brought up to date too.
void WireSpeedBoosterAds(const SpeedBoosterStore& store, const GamePlayManagers& m) {
    const Ref<SpeedIncreaseTimerScript> speed(m.speedStore);
    std::vector<RewardedAdScript::WatchAdButtonRule>& rules = m.rewarded->WatchAdsButton;
    // The pointer is to the scene's button, not into `store`, so the struct may go away
    // afterwards. The condition is asked anew at each call and refuses once the script is gone;
    // the two rules below bring no condition of their own.
    rules.push_back({&store.speedAd, [speed] { return speed && speed->WatchAdAllowed(); }});
    rules.push_back({&store.superBeeAd, nullptr});
    rules.push_back({&store.honeyAd, nullptr});
    m.rewarded->RefreshWatchAdButtons();
}

} // namespace buzz
