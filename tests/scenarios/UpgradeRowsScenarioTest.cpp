// The game scene's upgrade panel has every handle of every row of the panel's table, and
// each handle is the control under that row's object in the interface.
#include "ScenarioFixture.h"

#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/TextLabel.h"
#include "progression/CurrencyManager.h"

namespace buzz {

namespace {

/// The control of type T on `object`, or null.
template <class T> T* ControlOn(SceneObject* object) {
    return object ? object->Get<T>() : nullptr;
}

/// The handle is set and is the control found under the row.
template <class T>::testing::AssertionResult IsControl(const Ref<T>& handle, T* control) {
    if (!handle) return ::testing::AssertionFailure() << "handle not set";
    if (handle.Get() != control) return ::testing::AssertionFailure() << "handle is not the row's control";
    return ::testing::AssertionSuccess();
}

} // namespace

TEST_F(ScenarioTest, EveryUpgradeRowOfTheGameSceneIsWired) {
    Start();
    ASSERT_TRUE(EnterGame());
    const CurrencyManager* panel = CurrencyManager::Instance;
    ASSERT_NE(panel, nullptr);
    for (const UpgradeEntry& row : CurrencyManager::UpgradeRows) {
        const std::string path = "UI/MainUI/UpgradePanel/" + std::string(row.name) + "/";
        EXPECT_TRUE(IsControl(panel->*row.priceLabel, ControlOn<TextLabel>(At(path + "Price")))) << row.name;
        EXPECT_TRUE(IsControl(panel->*row.levelLabel, ControlOn<TextLabel>(At(path + "Level")))) << row.name;
        EXPECT_TRUE(IsControl(panel->*row.buyButton, ControlOn<Button>(At(path + "BuyButton")))) << row.name;
        EXPECT_TRUE(panel->*row.tick) << row.name;
        if (!row.HasExtras()) continue;
        EXPECT_TRUE(IsControl(panel->*row.mainButton, ControlOn<Button>(At(path + "MainButton"))))
            << row.name;
        EXPECT_TRUE(IsControl(panel->*row.adButton, ControlOn<Button>(At(path + "WatchAdButton"))))
            << row.name;
        EXPECT_TRUE(IsControl(panel->*row.bar, ControlOn<Image>(At(path + "Bar/Fill")))) << row.name;
    }
}

} // namespace buzz
