// The money manager played in a scene: the label at the first frame, earnings and
// purchases saved at once, and a purchase larger than the money refused.
#include "money/CurrencyManagerScript.h"
#include "MoneyFixture.h"
#include "apiary/ProcessManager.h"
#include "money/CurrencyData.h"
#include "money/SaveLoad.h"
#include "platform/SceneObject.h"
#include "platform/TextLabel.h"

namespace buzz {
namespace {

// Runs the money manager on a small scene in memory, from a written save through the first frame
// to purchases and the next load. Start writes a save, drops the current record and steps one
// frame, so what the tests then see must have come from the stored file. The tests drive the
// manager and compare three views of one balance: the shared CurrencyData::Instance, the label
// text and actualMoney. SavedMoney reads the file back through a new record, which replaces the
// shared one.
class CurrencyManagerScriptTest : public testing::MoneyTest {
  protected:
    // These initialisers use app, which the base fixture has already built. Their order matters
    // too: the label is created under root, and the manager is added to it.
    SceneObject& root = app.GetWorld().Create("Canvas");
    TextLabel& label = app.GetWorld().Create("MoneyText", &root).Add<TextLabel>();
    CurrencyManagerScript& manager = root.Add<CurrencyManagerScript>();

    // Has to run before a test touches the manager, since the label is assigned here and the save
    // is loaded in the step at the end.
    void Start(const std::string& savedMoney) {
        CurrencyData::MakeFreshInstance()->currencyValue = savedMoney;
        SaveLoad::SaveProgress();
        // Without this the record just filled in would still be current, and the first frame could
        // show the right money without reading the file.
        CurrencyData::Instance.reset();
        manager._currencyValueText = label;
        app.GetWorld().Step(1.0 / 60);
    }

    // What the next scene start would load.
    std::string SavedMoney() {
        CurrencyData::MakeFreshInstance();
        SaveLoad::LoadProgress();
        return CurrencyData::Instance->currencyValue;
    }
};

TEST_F(CurrencyManagerScriptTest, FirstFrameLoadsTheSaveAndShowsTheShortForm) {
    Start("1234567");
    EXPECT_EQ(CurrencyManagerScript::Instance, &manager);
    ASSERT_TRUE(CurrencyData::Instance);
    EXPECT_EQ(CurrencyData::Instance->currencyValue, "1234567");
    EXPECT_EQ(label.text, "1.2 M");
    EXPECT_EQ(manager.actualMoney, "1234567");
}

TEST_F(CurrencyManagerScriptTest, AddAndSubtractUpdateTheLabelAndSave) {
    Start("999");
    manager.AddCurrency("1");
    EXPECT_EQ(label.text, "1.0 K");
    EXPECT_EQ(manager.actualMoney, "1000");
    manager.SubstractMoney("400");
    EXPECT_EQ(label.text, "600");
    manager.SubstractMoney("600");
    EXPECT_EQ(label.text, "0");
    manager.AddCurrency("4285.714"); // a float text: the point reads as a 0 digit
    EXPECT_EQ(manager.actualMoney, "42850714");
    // Called after the actualMoney check because SavedMoney swaps the current record. The warning
    // count below therefore covers this load as well.
    EXPECT_EQ(SavedMoney(), "42850714");
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(CurrencyManagerScriptTest, SpendingMoreThanTheMoneyIsRefused) {
    // The amount is read as the arithmetic reads it: "1.2E+07" is 1020007 and more than 300,
    // "0200" is 200 and leaves 1300 of 1500, and an empty amount costs nothing.
    struct Case {
        const char* money;
        const char* amount;
        bool refused;
    };
    const Case cases[] = {
        {"100", "200", true},    {"300", "300", false}, {"300", "1.2E+07", true},
        {"1500", "0200", false}, {"0", "1", true},      {"250", "", false},
    };
    Start("0");
    for (const Case& c : cases) {
        CurrencyData::Instance->currencyValue = c.money;
        // Cleared for each case, so the count below belongs to one purchase.
        log.Clear();
        manager.SubstractMoney(c.amount);
        const std::string expected = c.refused ? c.money : CurrencyData::SubtractMoney(c.money, c.amount);
        EXPECT_EQ(CurrencyData::Instance->currencyValue, expected) << c.money << " - " << c.amount;
        EXPECT_EQ(log.Count(LogLevel::Warning), c.refused ? 1 : 0) << c.money << " - " << c.amount;
    }
}

// 96 nines plus 500 would need 97 digits, so the sum stays at 96 nines.
TEST_F(CurrencyManagerScriptTest, EarningsPassTheCapWithoutGrowing) {
    Start(std::string(96, '9'));
    manager.AddCurrency("500");
    EXPECT_EQ(label.text, "999.9 ZZ");
    EXPECT_EQ(SavedMoney(), std::string(96, '9'));
}

TEST_F(CurrencyManagerScriptTest, TheScenesRecordGivesWayToTheFirstOwner) {
    auto& sceneRecord = app.GetWorld().Create("CurrencyData").Add<CurrencyData>();
    // Makes the scene's record current before Start, so that there is something to give way.
    app.GetWorld().FlushCreated();
    EXPECT_EQ(CurrencyData::Instance.get(), &sceneRecord);
    Start("300");
    EXPECT_NE(CurrencyData::Instance.get(), &sceneRecord);
    // Removing the scene's record leaves the owner's record current.
    app.GetWorld().Remove(sceneRecord.Object());
    app.GetWorld().Step(1.0 / 60);
    ASSERT_TRUE(CurrencyData::Instance);
    EXPECT_EQ(CurrencyData::Instance->currencyValue, "300");
}

TEST(MoneyStatics, ARestartSetsThemBack) {
    {
        // The first application is destroyed at the end of this block, before the second is built.
        // The values set here differ from the expected ones, so a static left alone would show.
        Application first{testing::MemorySettings()};
        CurrencyData::MakeFreshInstance();
        ProcessManager::CurrentMode = 3;
        ProcessManager::FirstCurrentValue = false;
    }
    Application second{testing::MemorySettings()};
    EXPECT_FALSE(CurrencyData::Instance);
    EXPECT_EQ(ProcessManager::CurrentMode, 0);
    EXPECT_TRUE(ProcessManager::FirstCurrentValue);
    EXPECT_EQ(CurrencyManagerScript::Instance, nullptr);
}

} // namespace
} // namespace buzz
