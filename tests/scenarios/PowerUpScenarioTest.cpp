// The power-up buttons played through the real scene: one is drawn every period
// and shows only while the apiary has bees enough for it, and it goes when its
// bar is full, after the same seconds at any frame rate.
#include "ScenarioFixture.h"

#include "harness/GameState.h"
#include "platform/Image.h"
#include "progression/CurrencyManager.h"

#include <functional>
#include <string>

namespace buzz {

namespace {

const std::string PowerUpPath = "UI/MainUI/PowerUp0";

// Longer than the bar takes, so no draw comes while the button shows.
void OneButtonEvery10Seconds(GameContent& content) {
    // A draw comes every 10 s from a single offer, x2, that needs two bees, so the game's first
    // bee alone must not bring it up.
    content.offers.powerUps = {10, {{"x2", 2}}};
}

} // namespace

class PowerUpTest : public ScenarioTest {
  protected:
    nlohmann::ordered_json PowerUpState() { return GameState::Collect(GetWorld(), 0.0)["powerUp"]; }
};

TEST_F(PowerUpTest, AButtonShowsOnlyWithBeesEnoughAndGoesWhenItsBarIsFullAfterTheSameSecondsAtAnyFrameRate) {
    std::vector<double> shownFor;
    for (const double fps : {30.0, 120.0}) {
        SCOPED_TRACE(fps);
        session.reset();
        framesPerSecond = fps;
        Start(OneButtonEvery10Seconds);
        ASSERT_TRUE(EnterGame());
        ASSERT_EQ(Prefs().BeeCount(), 1);
        // 21 s spans two whole periods of 10 s, so at least two draws come and go with one bee.
        EXPECT_FALSE(session->AdvanceUntil([&] { return Shown(PowerUpPath); }, 21.0)) << "one bee is too few";
        EXPECT_TRUE(PowerUpState().is_null());

        CurrencyManager::Instance->AddMoney("100000");
        Tap("UI/MainUI/UpgradePanel/Hiring/BuyButton");
        ASSERT_EQ(Prefs().BeeCount(), 2);
        // Wherever in its period the hire fell, the next draw is at most 10 s off; the eleventh
        // second is slack.
        ASSERT_TRUE(session->AdvanceUntil([&] { return Shown(PowerUpPath); }, 11.0));
        EXPECT_EQ(PowerUpState(), PowerUpPath);
        const Image& bar = *At(PowerUpPath + "/Bar/Fill")->Get<Image>();
        // Read on the frame the button first shows: 0.05 of a bar lasting about 6.7 s is a third
        // of a second, room for a few frames at 30 a second.
        EXPECT_LT(bar.FillAmount(), 0.05f) << "the bar starts empty";
        const double from = session->SceneSeconds();
        ASSERT_TRUE(session->AdvanceUntil([&] { return !Shown(PowerUpPath); }, 10.0));
        shownFor.push_back(session->SceneSeconds() - from);
        EXPECT_TRUE(PowerUpState().is_null());
    }
    ASSERT_EQ(shownFor.size(), 2u);
    EXPECT_NEAR(shownFor[0], 400.0 / 60.0, 0.1);
    // Showing and hiding are both seen only at the end of a frame, 1/30 s apart in the slower run,
    // so the two times may differ by about two such frames, 0.067 s.
    EXPECT_NEAR(shownFor[1], shownFor[0], 0.07);
}

TEST_F(PowerUpTest, ATappedButtonGoesAndItsAdPaysTheBoosterItOffers) {
    using Json = nlohmann::ordered_json;
    const std::pair<const char*, std::function<bool(const Json&)>> cases[] = {
        {"x3", [](const Json& b) { return b["coin"]["factor"] == 3 && b["coin"]["x3Seconds"] == 30.0; }},
        {"speed", [](const Json& b) { return b["speed"]["superSeconds"].get<double>() > 0.0; }},
        {"honey", [](const Json& b) { return b["honey"]["seconds"].get<double>() > 0.0; }},
    };
    for (const auto& [offer, paid] : cases) {
        SCOPED_TRACE(offer);
        session.reset();
        // One bee is enough for this offer, so no hire is needed, and a draw comes every 5 s.
        Start([offer = std::string(offer)](GameContent& content) {
            content.offers.powerUps = {5, {{offer, 1}}};
        });
        ASSERT_TRUE(EnterGame());
        session->Advance(7.5); // the loading panel has gone
        ASSERT_TRUE(session->AdvanceUntil([&] { return Shown(PowerUpPath); }, 8.0));
        const Json before = GameState::Collect(GetWorld(), 0.0)["boosters"];
        EXPECT_FALSE(paid(before));
        ASSERT_EQ(Tap(PowerUpPath), PowerUpPath);
        // No frame has run since the tap, so the button must hide in the tap itself; the ad screen
        // gets one frame to open.
        EXPECT_FALSE(Shown(PowerUpPath));
        session->StepFrames(1);
        ASSERT_TRUE(Shown("UI/AdScreen"));
        // Waits out the ad's countdown, so that the close button is there to tap.
        session->Advance(6.0);
        Tap("UI/AdScreen/CloseButton");
        session->StepFrames(2);
        EXPECT_TRUE(paid(GameState::Collect(GetWorld(), 0.0)["boosters"]))
            << GameState::Collect(GetWorld(), 0.0)["boosters"].dump();
    }
}

} // namespace buzz
