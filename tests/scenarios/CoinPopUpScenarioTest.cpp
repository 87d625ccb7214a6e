// Coin pop-ups played through the real game scene: every coin of a pop-up waits, flies to
// the money counter, lands on it, bounces once and hides before it is taken out, on every
// screen shape.
#include "ScenarioFixture.h"
#include "platform/Image.h"
#include "platform/UiRect.h"
#include "presentation/CoinPopUps.h"
#include "progression/CurrencyManager.h"
#include "progression/EXPLevelScript.h"

#include <map>

namespace buzz {
namespace {

// Watch counts each StepFrames(1) as this long, so every recorded time is a multiple of it and the
// checks allow slack in whole frames.
constexpr double Frame = 1.0 / 60.0;

/// What one coin did, in seconds after the pop-up began.
struct CoinTrack {
    // -1 means "not yet". Watch stamps its first time at one Frame, so a recorded moment is never
    // negative.
    double shown = -1.0, landed = -1.0, hidden = -1.0, removed = -1.0;
    double bounceStart = -1.0, bounceEnd = -1.0;
    int bounces = 0;
    glm::vec3 restScale{1.0f};
};

// The parameter is the screen size in width and height, so each TEST_P runs once per shape listed
// at the end.
class CoinPopUpScenarioTest : public ScenarioTest, public ::testing::WithParamInterface<glm::ivec2> {
  protected:
    void EnterWithFreeTime() {
        screenSize = GetParam();
        Start();
        ASSERT_TRUE(EnterGame());
        session->Advance(7.5); // the loading panel closes
        ASSERT_TRUE(CoinPopUps::Instance);
    }

    /// Plays `seconds` frame by frame, tracking each coin that is out.
    std::map<const SceneObject*, CoinTrack> Watch(double seconds) {
        // Only coins already out when Watch is called are tracked, with their scale at that moment
        // as the rest size, so call it straight after the pop-up, before any bounce.
        std::map<const SceneObject*, CoinTrack> tracks;
        const ScreenRect money = UiRect::RectOf(*At("UI/MainUI/TopBar/Money")).value();
        for (const Ref<SceneObject>& coin : CoinPopUps::Instance->coins)
            if (coin->ActiveSelf()) tracks[coin.Get()].restScale = coin->transform.LocalScale();
        for (int frame = 1; frame * Frame <= seconds; ++frame) {
            session->StepFrames(1);
            const double t = frame * Frame;
            for (auto& [coin, track] : tracks) {
                const bool out = coin->ActiveSelf();
                if (!out) {
                    // A coin taken out while still showing keeps hidden at -1, which then fails
                    // the check on when it hides.
                    if (track.removed < 0.0) track.removed = t;
                    continue;
                }
                const bool shown = coin->Get<Image>()->enabled;
                if (shown && track.shown < 0.0) track.shown = t;
                // A waiting coin also has its image off, so hiding counts only once it has been
                // shown.
                if (!shown && track.shown >= 0.0 && track.hidden < 0.0) track.hidden = t;
                const glm::vec2 centre = UiRect::RectOf(*coin)->Center();
                if (shown && track.landed < 0.0 && glm::length(centre - money.Center()) < 1.0f)
                    track.landed = t;
                // A punch passes its rest size at every half swing: a swing that comes
                // back within a quarter second is the same bounce.
                const bool swinging = coin->transform.LocalScale() != track.restScale;
                // If a swing ended at 2.00 s, movement at 2.10 s continues the same bounce, while
                // movement at 2.30 s counts as a second one.
                if (swinging &&
                    (track.bounceStart < 0.0 || (track.bounceEnd >= 0.0 && t - track.bounceEnd > 0.25))) {
                    ++track.bounces;
                    track.bounceStart = t;
                }
                // Clearing the end while the coin swings leaves bounceEnd at the start of the
                // final rest, not at a pass through rest size midway.
                if (swinging) track.bounceEnd = -1.0;
                if (!swinging && track.bounceStart >= 0.0 && track.bounceEnd < 0.0) track.bounceEnd = t;
            }
        }
        return tracks;
    }

    void
    ExpectEveryCoinLandsBouncesOnceAndIsRemovedOnTime(const std::map<const SceneObject*, CoinTrack>& tracks) {
        const GameContent::CoinPopUps settings = ShippedContent().coinPopUps;
        // Also stops an empty map from skipping the loop and passing unchecked.
        ASSERT_EQ(tracks.size(), static_cast<size_t>(settings.coins));
        for (const auto& [coin, track] : tracks) {
            // The map is ordered by address, which does not tell which coin started when. Each
            // coin is therefore held to the whole window, from the first start to the last; with 6
            // coins that is the delay plus 5 staggers.
            const double lastStart = settings.delaySeconds + settings.staggerSeconds * (settings.coins - 1);
            EXPECT_LE(track.shown, lastStart + Frame) << "shown after its wait";
            EXPECT_GE(track.shown, settings.delaySeconds - 1e-6);
            EXPECT_GE(track.landed, track.shown) << "a coin never reached the money label";
            EXPECT_EQ(track.bounces, 1);
            EXPECT_NEAR(track.bounceStart, track.landed, 2 * Frame) << "the bounce starts on landing";
            EXPECT_LE(track.bounceEnd, track.landed + 1.0 + 2 * Frame) << "the bounce outlasts its second";
            EXPECT_GE(track.hidden, track.landed + 1.0 - 2 * Frame) << "hidden before its bounce ended";
            EXPECT_LE(track.hidden, track.removed) << "still shown when taken out";
            // Life is measured from the start of the pop-up, not from each coin's own start, so
            // staggered coins all go together.
            EXPECT_NEAR(track.removed, settings.lifeSeconds, 2 * Frame);
            EXPECT_EQ(coin->transform.LocalScale(), track.restScale)
                << "the bounce left the coin off its size";
        }
        EXPECT_EQ(CoinPopUps::Instance->CoinsOut(), 0);
    }
};

TEST_P(CoinPopUpScenarioTest, ACollectedLevelUpSendsCoinsThatLandBounceOnceAndGoOnTime) {
    EnterWithFreeTime();
    EXPLevelScript::Instance->CalculateExpPointFunction(10);
    // Read before the taps, because the closing check expects exactly 500 more; any other income
    // during the watch would break it.
    const std::string before = Money();
    ASSERT_EQ(Tap("UI/MainUI/TopBar/CollectButton"), "UI/MainUI/TopBar/CollectButton");
    ASSERT_EQ(Tap("UI/LevelUpPanel/CollectButton"), "UI/LevelUpPanel/CollectButton");
    EXPECT_EQ(CoinPopUps::Instance->CoinsOut(), 6);
    EXPECT_EQ(CoinPopUps::Instance->CoinsFlying(), 0) << "coins wait hidden first";
    // The watch must outlast the coins' life, or removed stays at -1 and the check fails.
    ExpectEveryCoinLandsBouncesOnceAndIsRemovedOnTime(Watch(5.5));
    EXPECT_EQ(Money(), CurrencyData::AddMoney(before, "500"));
}

TEST_P(CoinPopUpScenarioTest, TheExtraBeesCoinsPopUpWhenTheyAreWonAndTheOfferOfTheBoostDoesNot) {
    EnterWithFreeTime();
    Record().Cash = "100";
    CurrencyManager::Instance->ExtraBeeFunction();
    ASSERT_EQ(Tap("UI/ExtraBeePanel/CashButton"), "UI/ExtraBeePanel/CashButton");
    ExpectEveryCoinLandsBouncesOnceAndIsRemovedOnTime(Watch(5.5));
    // The next offer is the speed boost: it pays no coins, so no coin flies.
    CurrencyManager::Instance->ExtraBeeFunction();
    ASSERT_EQ(Tap("UI/ExtraBeePanel/CashButton"), "UI/ExtraBeePanel/CashButton");
    // CoinsOut includes coins still waiting hidden, so checking at once, without stepping a frame,
    // is enough.
    EXPECT_EQ(CoinPopUps::Instance->CoinsOut(), 0);
}

TEST_P(CoinPopUpScenarioTest, PopUpsOverlappingEachOtherReuseFreeCoinsAndNeverMoreThanThePoolHolds) {
    EnterWithFreeTime();
    CoinPopUps& popUps = *CoinPopUps::Instance;
    const int pool = static_cast<int>(popUps.coins.size());
    // No frame passes between the five calls, so no coin can come free. At 6 coins each they ask
    // for 30, and the pool must be no larger than that for the next check to hold.
    for (int i = 0; i < 5; ++i)
        popUps.PopUpOver(*At("UI/MainUI/UpgradePanel"));
    EXPECT_EQ(popUps.CoinsOut(), pool);
    session->Advance(5.1);
    EXPECT_EQ(popUps.CoinsOut(), 0);
    popUps.PopUpAtWorld(glm::vec3(0.0f));
    EXPECT_EQ(popUps.CoinsOut(), popUps.coinsPerPopUp) << "taken-out coins are free again";
}

// Two upright screens and one wide one.
INSTANTIATE_TEST_SUITE_P(Screens, CoinPopUpScenarioTest,
                         ::testing::Values(glm::ivec2(360, 640), glm::ivec2(390, 844),
                                           glm::ivec2(1280, 720)));

} // namespace
} // namespace buzz
