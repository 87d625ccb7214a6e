// The bot told to watch ads takes the boosters and the wheel through the real scene: the
// wheel once per its pause, every spin claimed, no booster's panel left in the way of its
// purchases; told not to, it taps none of them.
#include "harness/GameBot.h"
#include "harness/GameState.h"
#include "scenarios/ScenarioFixture.h"

#include <map>

namespace buzz {

namespace {

class BoosterPicksTest : public ScenarioTest {
  protected:
    /// How often the bot tapped each path in `minutes` game minutes.
    std::map<std::string, int> Play(bool watchAds, double minutes) {
        Start();
        EXPECT_TRUE(EnterGame());
        GameBot bot(*session);
        bot.watchAds = watchAds;
        std::map<std::string, int> taps;
        for (double t = 0.0; t < minutes * 60.0; t += bot.decisionSeconds) {
            const std::string tapped = bot.Act();
            if (!tapped.empty()) ++taps[tapped];
            session->Advance(bot.decisionSeconds);
        }
        return taps;
    }
    static int Count(const std::map<std::string, int>& taps, const std::string& path) {
        const auto it = taps.find(path);
        return it == taps.end() ? 0 : it->second;
    }
};

const char* const BoosterTaps[] = {
    "UI/MainUI/SpinWheelWatchAdButton",
    "UI/MainUI/SpinWheelButton",
    "UI/WheelPanel/SpinButton",
    "UI/WheelPrizePanel/ClaimButton",
    "UI/CoinMultiplierPanel/ActivateButton",
    "UI/CoinMultiplierPanel/MenuBoostButton",
    "UI/SpeedStorePanel/AdOffer/WatchAdButton",
    "UI/SpeedStorePanel/SuperBeeOffer/WatchAdButton",
    "UI/SpeedStorePanel/HoneyOffer/WatchAdButton",
};

TEST_F(BoosterPicksTest, WithAdsTheBotTakesEveryBoosterAndClaimsEachSpin) {
    const std::map<std::string, int> taps = Play(true, 11.0);
    for (const char* path : BoosterTaps)
        EXPECT_GT(Count(taps, path), 0) << path;
    const int wheelAds = Count(taps, "UI/MainUI/SpinWheelWatchAdButton");
    EXPECT_GE(wheelAds, 2);
    EXPECT_LE(wheelAds, 3) << "one wheel ad every 5 game minutes at most";
    EXPECT_EQ(Count(taps, "UI/WheelPanel/SpinButton"), wheelAds);
    EXPECT_EQ(Count(taps, "UI/WheelPrizePanel/ClaimButton"), wheelAds);
    int bought = 0;
    for (const char* row : {"Speed", "Earning", "Hiring", "Plant", "Flower"})
        bought += Count(taps, std::string("UI/MainUI/UpgradePanel/") + row + "/BuyButton");
    EXPECT_GT(bought, 10) << "the boosters leave the bot time to buy";
    std::vector<std::string> open = GameState::OpenPanels(GetWorld());
    std::erase(open, "UI/AdScreen");
    EXPECT_LE(open.size(), 1u) << "at most the panel in use right now, beside an ad: "
                               << testing::PrintToString(open);
}

TEST_F(BoosterPicksTest, WithoutAdsTheBotTakesNoBooster) {
    const std::map<std::string, int> taps = Play(false, 3.0);
    for (const char* path : BoosterTaps)
        EXPECT_EQ(Count(taps, path), 0) << path;
    EXPECT_EQ(Count(taps, "UI/MainUI/BoostButton"), 0);
    EXPECT_EQ(Count(taps, "UI/MainUI/SpeedStoreButton"), 0);
}

} // namespace

} // namespace buzz
