/*
 * Gives watch-ad buttons their tap actions and hands the rewarded-ad script a list pairing each
 * button with a condition. It runs after the panels are built, because it reads their buttons
 * through the currency, level and store managers.
 */
#include "scenes/WatchAdBuilder.h"

#include "platform/Button.h"
#include "progression/CurrencyManager.h"
#include "progression/EXPLevelScript.h"
#include "scenes/GamePlayManagers.h"
#include "scenes/InterfacePieces.h"
#include "services/IAPStoreEaringScript.h"
#include "services/RewardedAdScript.h"

namespace buzz {

void WireWatchAdButtons(const GamePlayManagers& m) {
    CurrencyManager& currency = *m.currency;
    const Ref<CurrencyManager> cm(&currency);
    BUZZ_ASSERT(currency.plantAdButton && currency.flowerBuyAdBtn && currency.SpinWheelWatchAdButton &&
                    currency.ExtraBeePanelWatchAdsButton && m.exp->AdsMultiPlierButton &&
                    m.store->WatchAdButton,
                "every watch-ad button is built before it is wired");
    currency.plantAdButton->AddListener(Call(cm, &CurrencyManager::AddPlantWatchAdsFunction));
    currency.flowerBuyAdBtn->AddListener(Call(cm, &CurrencyManager::AddFlowerWatchAdsFunction));
    SceneObject& wheelAd = *currency.SpinWheelWatchAdButton;
    wheelAd.Get<Button>()->AddListener(Call(cm, &CurrencyManager::SpinWheelFunction));

    const Ref<IAPStoreEaringScript> store(m.store);
    // The assignment replaces the whole list. The plant and flower buttons follow their upgrade
    // row and the store's follows the store, each answering false if its manager's reference is
    // empty; nullptr means the entry brings no condition of its own.
    m.rewarded->WatchAdsButton = {
        {&currency.plantAdButton->Object(), [cm] { return cm && cm->RowOpen(Upgrade::Plant); }},
        {&currency.flowerBuyAdBtn->Object(), [cm] { return cm && cm->RowOpen(Upgrade::Flower); }},
        {m.exp->AdsMultiPlierButton, nullptr},
        {currency.ExtraBeePanelWatchAdsButton, nullptr},
        {&wheelAd, nullptr},
        {m.store->WatchAdButton, [store] { return store && store->WatchAdAllowed(); }},
    };
}

} // namespace buzz
