/*
 * Makes a fixed pool of hidden coin images under one CoinPopUps component and connects that
 * component to two reward events. When an event fires, its listener calls PopUpOver with the panel
 * the reward came from.
 */
#include "scenes/CoinPopUpBuilder.h"

#include "platform/ArtNames.h"
#include "platform/Image.h"
#include "platform/World.h"
#include "presentation/CoinObjectDestroyScript.h"
#include "presentation/CoinPopUps.h"
#include "presentation/CoinsMoveScript.h"
#include "progression/CurrencyManager.h"
#include "progression/EXPLevelScript.h"
#include "scenes/GamePlayManagers.h"
#include "scenes/InterfacePieces.h"

namespace buzz {

namespace {

/// Pop-ups that may overlap: a level-up collected while the extra bee's coins still fly.
constexpr int PopUpsAtOnce = 3;

} // namespace

CoinPopUps& BuildCoinPopUps(SceneObject& canvas, const GameContent::CoinPopUps& content,
                            const GamePlayManagers& m) {
    SceneObject& layer = UiKit::Group(canvas, "CoinPopUps", Stretch{});
    CoinPopUps& popUps = layer.Add<CoinPopUps>();
    // The counter is looked up by its path, so the top bar must be built before this runs.
    popUps.target = canvas.GetWorld().Find("UI/MainUI/TopBar/Money");
    popUps.coinsPerPopUp = content.coins;
    popUps.speed = content.speed;
    popUps.delaySeconds = content.delaySeconds;
    popUps.staggerSeconds = content.staggerSeconds;
    popUps.spread = content.spread;
    // The pool is sized for the worst overlap: with 10 coins per pop-up it holds 10 * 3 = 30.
    for (int i = 0; i < content.coins * PopUpsAtOnce; ++i) {
        SceneObject& coin =
            UiKit::Panel(layer, "Coin", Box{.anchor = {0.0f, 0.0f}, .size = {content.size, content.size}},
                         Colors::White, std::string(Picture::Coin));
        coin.Get<Image>()->raycastTarget = false;
        coin.Add<CoinsMoveScript>();
        coin.Add<CoinObjectDestroyScript>().lifeSeconds = content.lifeSeconds;
        coin.SetActive(false);
        popUps.coins.emplace_back(&coin);
    }
    const Ref<CoinPopUps> self(&popUps);
    // Either manager may be absent; its event is then left unconnected. The panel is read now and
    // not when the event fires, so LevelUpPanel must already be set.
    if (m.exp)
        m.exp->rewardCollected.Add([self, panel = m.exp->LevelUpPanel] {
            if (self && panel) self->PopUpOver(*panel);
        });
    if (m.currency)
        m.currency->extraBeeCoinsWon.Add([self, panel = m.currency->ExtraBeeCoinPanel] {
            if (self && panel) self->PopUpOver(*panel);
        });
    return popUps;
}

} // namespace buzz
