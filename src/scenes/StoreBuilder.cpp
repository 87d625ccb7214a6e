/*
 * Builds two windows where cash or an ad buys something: the store with its coin packs, and the
 * extra bee offer. While building, each function stores pointers to the panels, texts and buttons
 * in the managers that work with them, and gives the buttons listeners that call those managers
 * back. The managers used must therefore be set beforehand. The store's message window is made
 * after the store so that it lies over it.
 */
#include "scenes/StoreBuilder.h"

#include "platform/ArtNames.h"
#include "platform/Image.h"
#include "platform/TextLabel.h"
#include "presentation/PanelCrossButtonScript.h"
#include "progression/CurrencyManager.h"
#include "progression/EXPLevelScript.h"
#include "scenes/GamePlayManagers.h"
#include "scenes/InterfacePieces.h"
#include "scenes/LivelyControls.h"
#include "services/IAPStoreEaringScript.h"

namespace buzz {

using namespace InterfaceStyle;

namespace {

// Rows of 820 x 140 from under the money line down: minutes, amount, and the cash button.
constexpr float FirstRowY = 215.0f;
// Leaves 25 between rows of 140: the packs are centred at 215, 50, -115 and so on.
constexpr float RowStep = 165.0f;

// The buy button sends `index`, so the caller must push the packs in order for it to match the
// place in `storeObjectclass`.
StoreObjClass BuildPack(SceneObject& store, int index, const OfferContent::StorePack& pack,
                        const Ref<IAPStoreEaringScript>& script) {
    SceneObject& row = UiKit::Panel(
        store, "Pack" + std::to_string(index),
        Box{.offset = {0.0f, FirstRowY - RowStep * static_cast<float>(index)}, .size = {820.0f, 140.0f}},
        RowColor);
    row.Get<Image>()->raycastTarget = false;
    StoreObjClass out;
    out.Time = static_cast<float>(pack.minutes);
    out.BuyAmount = pack.cashPrice;
    // This text and the amount start empty; the entry carries pointers to both so that they can be
    // set later.
    out.timeTest = &UiKit::Label(row, "Minutes", Box{.offset = {-290.0f, 0.0f}, .size = {200.0f, 60.0f}}, "",
                                 MinText + 4.0f, Ink);
    out.CoinsAmountText = &UiKit::Label(row, "Amount", Box{.offset = {-30.0f, 0.0f}, .size = {280.0f, 70.0f}},
                                        "", NumberText, Ink);
    AddShine(
        Action(row, "BuyButton", Box{.offset = {265.0f, 0.0f}, .size = {250.0f, MinTouch}},
               std::to_string(pack.cashPrice) + " CASH", Gold,
               Call(script, [index](IAPStoreEaringScript& s) { s.BuySpecificAmountCoinsFunction(index); })));
    return out;
}

// The success and failure message, over the store and every panel before it.
void BuildMessage(SceneObject& canvas, IAPStoreEaringScript& script) {
    const MessageWindow message = Message(canvas, "StoreMessagePanel", "Store");
    script.PanelText = &message.text;
    script.MessageCloseButton = &message.closeButton;
    script.LessCoinPanel = &message.panel;
}

} // namespace

// Packs are appended to the script's list, so each script should pass through here once.
Store BuildStore(SceneObject& canvas, const OfferContent::Store& offers, const GamePlayManagers& m) {
    IAPStoreEaringScript& script = *m.store;
    const Ref<IAPStoreEaringScript> ref(&script);
    SceneObject& store = Modal(canvas, "StorePanel", "Store");
    script.CoinText = &UiKit::Label(store, "Coins", Box{.offset = {0.0f, 350.0f}, .size = {600.0f, 70.0f}},
                                    "", NumberText, Gold);
    for (std::size_t i = 0; i < offers.packs.size(); ++i)
        script.storeObjectclass.push_back(BuildPack(store, static_cast<int>(i), offers.packs[i], ref));
    // The ad button follows the last pack, 10 lower than a further row would be: with three packs
    // it stands at 215 - 495 - 10 = -290.
    const float adY = FirstRowY - RowStep * static_cast<float>(offers.packs.size()) - 10.0f;
    // The reward in the caption comes from the script's own constant, so the two cannot drift
    // apart.
    script.WatchAdButton =
        &Action(store, "WatchAdButton", Box{.offset = {0.0f, adY}, .size = {600.0f, MinTouch}},
                "WATCH AD: " + std::to_string(IAPStoreEaringScript::AdCashReward) + " CASH", AdColor,
                Call(ref, &IAPStoreEaringScript::WatchAdGetCashFunction))
             .Object();
    script.StoreCloseButton = &CloseButton(store, SetShown(&store, false));
    script.StorePanel = &store;
    script.CrossButton = m.crossButton;
    BuildMessage(canvas, script);
    // The currency and level managers get the same window as the store script, so all three act on
    // one panel.
    m.currency->GameMoneyStorePanel = &store;
    m.exp->StorePanel = &store;
    return {store};
}

// `blocker` is the caller's object; this function neither places nor shows it, but the offer's
// cross hides it.
ExtraBeeOffer BuildExtraBeeOffer(SceneObject& canvas, SceneObject& blocker,
                                 const OfferContent::ExtraBee& offerContent, const GamePlayManagers& m) {
    CurrencyManager& currency = *m.currency;
    SceneObject& offer = Modal(canvas, "ExtraBeePanel", "Lucky Bee!");
    // Both icons get this one place, one over the other; the currency manager holds a pointer to
    // each and so can tell them apart.
    const Box icon{.offset = {0.0f, 250.0f}, .size = {200.0f, 200.0f}};
    currency.ExtraBeeSpeedBoosterIcon =
        &UiKit::Panel(offer, "SpeedIcon", icon, Colors::White, std::string(Picture::Speed));
    currency.ExtraBeePanelCoinIcon =
        &UiKit::Panel(offer, "CoinIcon", icon, Colors::White, std::string(Picture::Coin));
    currency.ExtraBeeAmountText = &UiKit::Label(
        offer, "Amount", Box{.offset = {0.0f, 80.0f}, .size = {800.0f, 90.0f}}, "", 64.0f, Gold);
    currency.ExtraBeePanelWatchAdsButton =
        &Action(offer, "WatchAdButton", Box{.offset = {0.0f, -100.0f}, .size = {500.0f, 130.0f}}, "WATCH AD",
                AdColor, Call(Ref<CurrencyManager>(&currency), &CurrencyManager::ExtraBeeWatchAdFunction))
             .Object();
    // The price is copied into the listener, because `offerContent` is only borrowed for the
    // length of this call.
    SceneObject& cash = Action(offer, "CashButton", Box{.offset = {0.0f, -260.0f}, .size = {500.0f, 130.0f}},
                               offerContent.cashPrice + " CASH", Gold,
                               Call(Ref<CurrencyManager>(&currency),
                                    [price = offerContent.cashPrice](CurrencyManager& manager) {
                                        manager.ExtraBeeBuyThroughCash(price);
                                    }))
                            .Object();
    const Listener hideOffer = SetShown(&offer, false), hideBlocker = SetShown(&blocker, false);
    // Offer and blocker have to go together, or the blocker would stay behind without its window.
    // The listeners are copied in, as the local ones end with this function.
    CloseButton(offer, [=] {
        hideOffer();
        hideBlocker();
    });
    currency.ExtraBeeCoinPanel = &offer;
    return {offer, cash};
}

} // namespace buzz
