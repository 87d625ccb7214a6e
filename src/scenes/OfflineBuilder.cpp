/*
 * Fills the offline-earnings panel with labels and collect buttons and hands the pieces to the
 * OfflineTimerCounter in the managers, whose methods the buttons call. The multipliers and the
 * cash price come from the offer, for the captions as well as for the calls. BuildOfflineReward
 * has to run before WireOfflineWatchAd, which finds the ad button through the panel pointer the
 * first one stores.
 */
#include "scenes/OfflineBuilder.h"

#include "boosters/OfflineTimerCounter.h"
#include "platform/ArtNames.h"
#include "platform/Image.h"
#include "platform/TextLabel.h"
#include "scenes/GamePlayManagers.h"
#include "scenes/InterfacePieces.h"
#include "scenes/LivelyControls.h"
#include "services/RewardedAdScript.h"

#include <string>

namespace buzz {

using namespace InterfaceStyle;

void BuildOfflineReward(SceneObject& canvas, SceneObject& blocker, const OfferContent::Offline& offer,
                        const GamePlayManagers& m) {
    OfflineTimerCounter& offline = *m.offline;
    const Ref<OfflineTimerCounter> ref(&offline);
    SceneObject& panel = Modal(canvas, "OfflineRewardPanel", "Welcome Back!");
    offline.AwayText = &UiKit::Label(panel, "Away", Box{.offset = {0.0f, 330.0f}, .size = {800.0f, 70.0f}},
                                     "", MinText + 4.0f, Colors::White);
    UiKit::Panel(panel, "Icon", Box{.offset = {-250.0f, 200.0f}, .size = {110.0f, 110.0f}}, Colors::White,
                 std::string(Picture::Coin))
        .Get<Image>()
        ->raycastTarget = false;
    offline.RewardAmountText = &UiKit::Label(
        panel, "Amount", Box{.offset = {60.0f, 200.0f}, .size = {500.0f, 110.0f}}, "", 72.0f, Gold);
    AddShine(Action(panel, "CollectButton", Box{.offset = {0.0f, 20.0f}, .size = {560.0f, MinTouch}},
                    "COLLECT", BuyColor, Call(ref, &OfflineTimerCounter::OfflineRewardCollectFunction)));
    // The counter gets the price as the same money string that the caption shows. With the default
    // offer the button reads "x2 FOR 10 CASH" and a tap passes 2 to the collect.
    offline.CashPrice = offer.cashPrice;
    offline.CashCollectButton =
        &Action(panel, "CashCollectButton", Box{.offset = {0.0f, -150.0f}, .size = {560.0f, MinTouch}},
                "x" + std::to_string(offer.cashMultiplier) + " FOR " + offer.cashPrice + " CASH", Gold,
                Call(ref, [times = offer.cashMultiplier](
                              OfflineTimerCounter& o) { o.CashCollectRewardFunction(times); }))
             .Object();
    // WireOfflineWatchAd looks this button up by its name, so the two strings have to change
    // together.
    Action(panel, "WatchAdButton", Box{.offset = {0.0f, -320.0f}, .size = {560.0f, MinTouch}},
           "x" + std::to_string(offer.adMultiplier) + " WATCH AD", AdColor,
           Call(ref, [times = offer.adMultiplier](OfflineTimerCounter& o) {
               o.WactAdCollectRewardFunction(times);
           }));
    CloseButton(panel, Call(ref, &OfflineTimerCounter::OfflineRewardCollectFunction));
    offline.OfflineRewardPanel = &panel;
    offline.TopBarPanel = &blocker;
}

void WireOfflineWatchAd(const GamePlayManagers& m) {
    SceneObject* button = m.offline->OfflineRewardPanel->FindChild("WatchAdButton");
    BUZZ_ASSERT(button, "the offline panel is built before its ad is wired");
    // Where the assertion doesn't stop the run, this check still keeps a null button out of the
    // dispatcher's list.
    if (button) m.rewarded->WatchAdsButton.push_back({button, nullptr});
}

} // namespace buzz
