#include "scenes/StoreBuilder.h"

#include "platform/ArtNames.h"
#include "platform/TextLabel.h"
#include "progression/CurrencyManager.h"
#include "progression/EXPLevelScript.h"
#include "scenes/GamePlayManagers.h"
#include "scenes/InterfacePieces.h"

namespace buzz {

using namespace InterfaceStyle;

Store BuildStore(SceneObject& canvas, const GamePlayManagers& m) {
    SceneObject& store = Modal(canvas, "StorePanel", "Store");
    CloseButton(store, SetShown(&store, false));
    m.currency->GameMoneyStorePanel = &store;
    m.exp->StorePanel = &store;
    return {store};
}

ExtraBeeOffer BuildExtraBeeOffer(SceneObject& canvas, SceneObject& blocker,
                                 const OfferContent::ExtraBee& offerContent, const GamePlayManagers& m) {
    CurrencyManager& currency = *m.currency;
    SceneObject& offer = Modal(canvas, "ExtraBeePanel", "Lucky Bee!");
    const Box icon{.offset = {0.0f, 250.0f}, .size = {200.0f, 200.0f}};
    currency.ExtraBeeSpeedBoosterIcon =
        &UiKit::Panel(offer, "SpeedIcon", icon, Colors::White, std::string(Picture::Speed));
    currency.ExtraBeePanelCoinIcon =
        &UiKit::Panel(offer, "CoinIcon", icon, Colors::White, std::string(Picture::Coin));
    currency.ExtraBeeAmountText = &UiKit::Label(
        offer, "Amount", Box{.offset = {0.0f, 80.0f}, .size = {800.0f, 90.0f}}, "", 64.0f, Gold);
    currency.ExtraBeePanelWatchAdsButton =
        &Action(offer, "WatchAdButton", Box{.offset = {0.0f, -100.0f}, .size = {500.0f, 130.0f}}, "WATCH AD",
                AdColor, nullptr)
             .Object();
    SceneObject& cash = Action(offer, "CashButton", Box{.offset = {0.0f, -260.0f}, .size = {500.0f, 130.0f}},
                               offerContent.cashPrice + " CASH", Gold,
                               Call(Ref<CurrencyManager>(&currency),
                                    [price = offerContent.cashPrice](CurrencyManager& manager) {
                                        manager.ExtraBeeBuyThroughCash(price);
                                    }))
                            .Object();
    const Listener hideOffer = SetShown(&offer, false), hideBlocker = SetShown(&blocker, false);
    CloseButton(offer, [=] {
        hideOffer();
        hideBlocker();
    });
    currency.ExtraBeeCoinPanel = &offer;
    return {offer, cash};
}

} // namespace buzz
