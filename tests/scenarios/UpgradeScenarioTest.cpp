// The upgrade panel played through taps: starting prices, buttons that follow the money,
// the hiring hint, the rows at their caps and the level-up collection.
#include "ScenarioFixture.h"

#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/TextLabel.h"
#include "platform/UiRect.h"
#include "progression/CurrencyManager.h"
#include "progression/EXPLevelScript.h"
#include "render/SceneDrawer.h"

namespace buzz {

namespace {

// Ends in a slash, so a test appends the row's name and then the control, as in Rows +
// "Plant/Price".
const std::string Rows = "UI/MainUI/UpgradePanel/";

} // namespace

TEST_F(ScenarioTest, ModeZeroTakesTheSheetPricesTwoSecondsIn) {
    Start();
    ASSERT_TRUE(EnterGame());
    // Read before the test advances the session, so this is the price that stands until the
    // sheet's arrives; the same entry reads 400 below.
    EXPECT_EQ(Record().SpeedUpgrade[0], "100");
    // A tenth of a second past the two seconds, so the change does not hang on the exact frame.
    session->Advance(2.1);
    const CurrencyData& record = Record();
    EXPECT_EQ(record.EarningUpgrade[0], "500");
    EXPECT_EQ(record.SpeedUpgrade[0], "400");
    EXPECT_EQ(record.HiringUpgrade[0], "300");
    EXPECT_EQ(record.PlantPrice[0], "1200");
    EXPECT_EQ(record.FlowerPrice[0], "800");
    // The record keeps the full digits, 1200, while the price tag shows the shortened form.
    EXPECT_EQ(At(Rows + "Plant/Price")->Get<TextLabel>()->text, "1.2 K");
}

TEST_F(ScenarioTest, BuyButtonsFollowTheMoney) {
    Start();
    ASSERT_TRUE(EnterGame());
    session->Advance(7.5); // the loading panel covers the first 7 s
    auto interactable = [&](const std::string& row) {
        return At(Rows + row + "/BuyButton")->Get<Button>()->interactable;
    };
    // 300 pays for a hire (300) and nothing else.
    EXPECT_TRUE(interactable("Hiring"));
    EXPECT_FALSE(interactable("Speed"));
    EXPECT_FALSE(interactable("Flower"));
    // 300 + 500 = 800, which covers speed (400) and earning (500), meets the flower's 800 exactly
    // and falls short of the plant's 1200. So a price that is just met already enables its button.
    CurrencyManager::Instance->AddMoney("500");
    EXPECT_TRUE(interactable("Speed"));
    EXPECT_TRUE(interactable("Earning"));
    EXPECT_TRUE(interactable("Flower"));
    EXPECT_FALSE(interactable("Plant"));
    // A tap on a disabled button is taken by it but buys nothing.
    const std::string money = Money();
    EXPECT_EQ(Tap(Rows + "Plant/BuyButton"), Rows + "Plant/BuyButton");
    EXPECT_EQ(Money(), money);
    // The level is checked beside the money, so neither a free upgrade nor a charge without one
    // gets through.
    EXPECT_EQ(Prefs().PlantLevel(), 2);
}

TEST_F(ScenarioTest, HiringWithTooFewFlowersHintsAtThePlants) {
    // At two hives a bee, as the cap test below counts them, 12 hives allow 12 / 2 = 6 bees. The
    // refusal at 4 bees therefore comes from the flowers and not from the hive cap.
    Start([](GameContent& content) { content.modes[0].hiveCount = 12; });
    ASSERT_TRUE(EnterGame());
    session->Advance(7.5);
    // Enough money that price is not what stops a hire.
    CurrencyManager::Instance->AddMoney("100000000");
    for (int i = 0; i < 3; ++i)
        Tap(Rows + "Hiring/BuyButton");
    ASSERT_EQ(Prefs().BeeCount(), 4);
    const std::string money = Money();
    Tap(Rows + "Hiring/BuyButton");
    EXPECT_EQ(Prefs().BeeCount(), 4);
    EXPECT_EQ(Money(), money);
    // The hint plays on the flower row, not on the hiring row that was tapped, because a flower is
    // what is lacking.
    Animator* hint = At(Rows + "Flower/MainButton")->Get<Animator>();
    EXPECT_TRUE(hint->GetBool("Animate"));
    EXPECT_FALSE(At(Rows + "Hiring/BuyButton")->Get<Button>()->interactable);
    // The hint is short: it must be seen before time advances, and 0.6 s later it has switched
    // itself off.
    session->Advance(0.6);
    EXPECT_FALSE(hint->GetBool("Animate"));
    // A flower makes room for two more bees.
    Tap(Rows + "Flower/BuyButton");
    Tap(Rows + "Hiring/BuyButton");
    EXPECT_EQ(Prefs().BeeCount(), 5);
}

// A row at its cap says MAX on its price tag and shows the tick on its dimmed button, with
// no caption drawn under the tick; a tap there still tells why nothing is bought.
TEST_F(ScenarioTest, ARowAtItsCapShowsOnlyItsTickWhereItsBuyButtonWas) {
    Start();
    ASSERT_TRUE(EnterGame());
    session->Advance(7.5);
    CurrencyManager& panel = *CurrencyManager::Instance;
    panel.AddMoney("1000000000000");
    // The caps for speed and earning differ by mode, so they are looked up for the mode being
    // played.
    const EachModeDetailClass& caps = panel.ModeRequirement.at(ProcessManager::CurrentMode);
    Preferences prefs = Prefs();
    prefs.SetSpeedLevel(caps.SpeedMaxLevel);
    prefs.SetEarningLevel(caps.EarningMaxLevel);
    prefs.SetPlantLevel(18);
    prefs.SetFlowerLevel(54);
    // Two hives serve one bee, so half the hive count is the most bees the mode can hold.
    prefs.SetBeeCount(ProcessManager::Instance->HiveCount() / 2);
    // The levels were written straight to the preferences without a purchase, so the rows are
    // refreshed by hand before they are looked at.
    panel.ShowSpeed();
    panel.ShowEarnCount();
    panel.ShowPlant();
    panel.ShowFlower();
    panel.ShowHiringCount();
    session->StepFrames(2);

    GlyphAtlas atlas;
    ASSERT_TRUE(atlas.Load(BUZZ_FONT_FILE));
    SceneDrawer drawer{atlas};
    DrawList list;
    drawer.Build(GetWorld(), list);
    for (const char* row : {"Speed", "Earning", "Hiring", "Plant", "Flower"}) {
        SCOPED_TRACE(row);
        const std::string base = Rows + row;
        EXPECT_EQ(At(base + "/Price")->Get<TextLabel>()->text, "MAX");
        ASSERT_TRUE(Shown(base + "/Tick"));
        // Being shown is not enough: the tick must also put an image into the draw list.
        EXPECT_NE(list.FirstOf(*At(base + "/Tick"), DrawKind::Image), nullptr);
        const ScreenRect buy = UiRect::RectOf(*At(base + "/BuyButton")).value();
        // A point equals its clamped self only when it lies inside the rectangle: with a button
        // from 100 to 200, a centre at 150 stays 150, but one at 230 becomes 200 and differs. All
        // text items are checked, whichever object they belong to.
        for (const DrawItem& item : list.items)
            if (item.kind == DrawKind::Text &&
                item.rect.Center() == glm::clamp(item.rect.Center(), buy.min, buy.max))
                ADD_FAILURE() << "\"" << item.text << "\" is drawn on the button under the tick";
        EXPECT_EQ(Tap(base + "/BuyButton"), base + "/BuyButton");
        session->StepFrames(1);
        EXPECT_EQ(At(base + "/Feedback/Text")->Get<TextLabel>()->text, "Already at MAX");
    }
}

TEST_F(ScenarioTest, ACompletedLevelIsCollectedThroughItsPanel) {
    Start();
    ASSERT_TRUE(EnterGame());
    session->Advance(7.5);
    // Level 1 takes 10 points, so 12 complete it and leave 12 - 10 = 2 towards level 2, as checked
    // below.
    EXPLevelScript::Instance->CalculateExpPointFunction(12);
    ASSERT_TRUE(Shown("UI/MainUI/TopBar/CollectButton"));
    EXPECT_EQ(Tap("UI/MainUI/TopBar/CollectButton"), "UI/MainUI/TopBar/CollectButton");
    ASSERT_TRUE(Shown("UI/LevelUpPanel"));
    const std::string money = Money();
    EXPECT_EQ(Tap("UI/LevelUpPanel/CollectButton"), "UI/LevelUpPanel/CollectButton");
    EXPECT_FALSE(Shown("UI/LevelUpPanel"));
    EXPECT_EQ(Prefs().ExpLevel(), 2);
    EXPECT_EQ(Prefs().ExpPoint(), 2);
    EXPECT_EQ(At("UI/MainUI/TopBar/Level")->Get<TextLabel>()->text, "Level 2");
    // The level changes at once but the money comes late: nothing at 1.4 s after the tap, the full
    // 500 by 1.4 + 0.2 = 1.6 s.
    session->Advance(1.4);
    EXPECT_EQ(Money(), money);
    session->Advance(0.2);
    // Money is kept as decimal text, so the expected sum is made with the game's own addition.
    EXPECT_EQ(Money(), CurrencyData::AddMoney(money, "500"));
    EXPECT_EQ(Record().LevelUpPrice, "1000");
}

} // namespace buzz
