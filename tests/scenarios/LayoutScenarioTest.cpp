// The game scene's interface laid out on the default screen and on a tall narrow phone:
// controls that share a row or a panel stay inside it and clear of each other.
#include "ScenarioFixture.h"

#include "platform/TextLabel.h"
#include "platform/UiRect.h"

#include <string>
#include <vector>

namespace buzz {

namespace {

// Touching edges count as inside, so a control may lie flush against its container's border.
bool Inside(const ScreenRect& inner, const ScreenRect& outer) {
    return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
           inner.max.y <= outer.max.y;
}

// The comparisons are strict, so rects that only share an edge stay apart: with a spanning 0 to 10
// across and b 10 to 20, b.min.x < a.max.x is 10 < 10, which is false.
bool Overlap(const ScreenRect& a, const ScreenRect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

} // namespace

class LayoutTest : public ScenarioTest, public ::testing::WithParamInterface<glm::ivec2> {
  protected:
    // A missing object is recorded as a failure under its path and the test goes on with a default
    // rect. An object that has no rect gives that default too, but with no failure of its own.
    ScreenRect RectAt(std::string_view path) {
        SceneObject* object = At(path);
        EXPECT_NE(object, nullptr) << path;
        return object ? UiRect::RectOf(*object).value_or(ScreenRect{}) : ScreenRect{};
    }
    void SetUp() override {
        Start();
        ASSERT_TRUE(EnterGame());
        // Set only after the game is entered, so the rects the tests read depend on the layout
        // following the new size.
        GetWorld().GetInput().screenSize = GetParam();
        session->Advance(7.5); // past the loading panel and the mode buttons' build
    }
};

TEST_P(LayoutTest, EveryModeButtonFitsTheSelectionWindowWithItsName) {
    EXPECT_EQ(Tap("UI/MainUI/ModesButton"), "UI/MainUI/ModesButton");
    session->StepFrames(1);
    const ScreenRect window = RectAt("UI/ModeSelectScreen/Window");
    const std::vector<GameContent::Mode> modes = ShippedContent().modes;
    // Stops the test here if there are fewer modes, since the last check needs the buttons at
    // indices 3 and 4.
    ASSERT_GE(modes.size(), 5u);
    for (size_t i = 0; i < modes.size(); ++i) {
        const std::string button = "UI/ModeSelectScreen/Content/ModeButton[" + std::to_string(i) + "]";
        EXPECT_TRUE(Inside(RectAt(button), window)) << button;
        SceneObject* name = At(button + "/Name");
        ASSERT_NE(name, nullptr);
        EXPECT_TRUE(name->ActiveInHierarchy()) << button << " (locked ones too)";
        EXPECT_EQ(name->Get<TextLabel>()->text, modes[i].name);
    }
    EXPECT_FALSE(Overlap(RectAt("UI/ModeSelectScreen/Content/ModeButton[3]"),
                         RectAt("UI/ModeSelectScreen/Content/ModeButton[4]")));
}

TEST_P(LayoutTest, RowControlsAndGoalTicksStayApart) {
    for (const char* row : {"Speed", "Earning", "Hiring", "Plant", "Flower"}) {
        const std::string base = std::string("UI/MainUI/UpgradePanel/") + row;
        // Four parts make 6 pairs to compare; the plant and flower rows have seven, which make 21.
        std::vector<std::string> parts = {"Title", "Level", "Price", "BuyButton"};
        if (std::string(row) == "Plant" || std::string(row) == "Flower")
            parts.insert(parts.end(), {"MainButton", "WatchAdButton", "Bar"});
        for (size_t a = 0; a < parts.size(); ++a) {
            EXPECT_TRUE(Inside(RectAt(base + "/" + parts[a]), RectAt(base))) << base << "/" << parts[a];
            // Starting past a compares each pair once and keeps a part from being compared with
            // itself, which would count as an overlap.
            for (size_t b = a + 1; b < parts.size(); ++b)
                EXPECT_FALSE(Overlap(RectAt(base + "/" + parts[a]), RectAt(base + "/" + parts[b])))
                    << base << ": " << parts[a] << " " << parts[b];
        }
    }
    const ScreenRect goal = RectAt("UI/MainUI/Goal");
    for (const char* tick : {"BeeTick", "LevelTick", "HivesTick"})
        EXPECT_TRUE(Inside(RectAt(std::string("UI/MainUI/Goal/") + tick), goal)) << tick;
    EXPECT_FALSE(Overlap(goal, RectAt("UI/MainUI/SettingsButton")));
    EXPECT_FALSE(Overlap(goal, RectAt("UI/MainUI/ModesButton")));
}

TEST_P(LayoutTest, ClosingCrossesSitOnTheirWindows) {
    // None of these panels is opened first; their rects are read as they stand after SetUp.
    for (const char* panel : {"UI/ModeSelectScreen", "UI/SettingsPanel", "UI/LevelUpPanel", "UI/StorePanel",
                              "UI/ExtraBeePanel"}) {
        const std::string base = panel;
        EXPECT_TRUE(Inside(RectAt(base + "/CloseButton"), RectAt(base + "/Window"))) << panel;
        EXPECT_FALSE(Overlap(RectAt(base + "/CloseButton"), RectAt(base + "/Title"))) << panel;
    }
}

// Each test above runs once per size. With no name generator given, the runs are told apart by
// index: /0 is 540 x 960 and /1 is 390 x 844.
INSTANTIATE_TEST_SUITE_P(Screens, LayoutTest, ::testing::Values(glm::ivec2(540, 960), glm::ivec2(390, 844)));

} // namespace buzz
