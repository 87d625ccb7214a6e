#include "scenes/TopBarBuilder.h"

#include "boosters/CoinFactorLabel.h"
#include "money/CurrencyManagerScript.h"
#include "money/IncomeRate.h"
#include "platform/ArtNames.h"
#include "platform/Image.h"
#include "platform/TextLabel.h"
#include "presentation/MoneyRollUp.h"
#include "progression/CurrencyManager.h"
#include "progression/EXPLevelScript.h"
#include "scenes/GamePlayManagers.h"
#include "scenes/InterfacePieces.h"
#include "services/IAPStoreEaringScript.h"

namespace buzz {

using namespace InterfaceStyle;

TopBar BuildTopBar(SceneObject& main, const GamePlayManagers& m) {
    // Money on the left (with room under it for a second line), cash and the store's
    // button in the middle, the level on the right with the level-up button at the end.
    SceneObject& top = UiKit::Panel(
        main, "TopBar", Stretch{.min = {0.0f, 1.0f}, .insetMin = {0.0f, -TopBarHeight}}, PanelColor);
    // Each amount with its currency's picture before it; the pictures take no taps.
    const auto icon = [&top](std::string name, std::string_view picture, float x, float y, float size) {
        UiKit::Panel(top, std::move(name),
                     Box{.anchor = {0.0f, 0.5f}, .offset = {x, y}, .size = {size, size}}, Colors::White,
                     std::string(picture))
            .Get<Image>()
            ->raycastTarget = false;
    };
    icon("MoneyIcon", Picture::Coin, 58.0f, 28.0f, 64.0f);
    TextLabel& money = UiKit::Label(
        top, "Money", Box{.anchor = {0.0f, 0.5f}, .offset = {220.0f, 28.0f}, .size = {248.0f, 80.0f}}, "0",
        56.0f, Gold);
    icon("CashIcon", Picture::Cash, 392.0f, 0.0f, 56.0f);
    TextLabel& cash = UiKit::Label(
        top, "Cash", Box{.anchor = {0.0f, 0.5f}, .offset = {476.0f, 0.0f}, .size = {104.0f, 90.0f}}, "0",
        NumberText, Colors::White);
    // Right of the cash it buys with.
    Action(top, "StoreButton",
           Box{.anchor = {0.0f, 0.5f}, .offset = {606.0f, 0.0f}, .size = {MinTouch, MinTouch}}, "+", Gold,
           Call(Ref<IAPStoreEaringScript>(m.store), &IAPStoreEaringScript::OpenStoreFunction));
    Image& levelBar =
        UiKit::Bar(top, "LevelBar",
                   Box{.anchor = {1.0f, 0.5f}, .offset = {-282.0f, -34.0f}, .size = {204.0f, 36.0f}}, Gold);
    TextLabel& levelText = UiKit::Label(
        top, "Level", Box{.anchor = {1.0f, 0.5f}, .offset = {-282.0f, 28.0f}, .size = {204.0f, 60.0f}},
        "Level 1", 40.0f);
    // The income per minute, under the money it feeds, with the coin multiplier that
    // raises it beside it while a booster runs.
    TextLabel& income = UiKit::Label(
        top, "Income", Box{.anchor = {0.0f, 0.5f}, .offset = {144.0f, -48.0f}, .size = {240.0f, 50.0f}},
        "+0/min", MinText, Colors::White);
    if (m.income) m.income->label = &income;
    TextLabel& factor = UiKit::Label(
        top, "CoinFactor", Box{.anchor = {0.0f, 0.5f}, .offset = {312.0f, -48.0f}, .size = {80.0f, 50.0f}},
        "", MinText, Gold);
    factor.Object().Add<CoinFactorLabel>().label = &factor;
    SceneObject& levelUpBlocker = UiKit::Panel(top, "LevelUpBlocker", Stretch{}, Dimming);
    levelUpBlocker.SetActive(false);
    SceneObject& offerBlocker = UiKit::Panel(top, "Blocker", Stretch{}, Dimming);
    offerBlocker.SetActive(false);

    CurrencyManager& currency = *m.currency;
    m.money->_currencyValueText = &money;
    MoneyRollUp& rollUp = money.Object().Add<MoneyRollUp>();
    rollUp.money = m.money;
    rollUp.label = &money;
    currency.ConvertedCurrText = &money;
    currency.ConverteCashText = &cash;
    currency.TopBarBlocker = &offerBlocker;
    EXPLevelScript& exp = *m.exp;
    exp.CashText = &cash;
    exp.FillBar = &levelBar;
    exp.LevelText = &levelText;
    exp.TopBarBorder = &levelUpBlocker;
    return {top, levelUpBlocker, offerBlocker};
}

} // namespace buzz
