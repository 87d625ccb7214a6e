// The game scene on a phone with a notch and a home bar: the top bar, the side buttons,
// the upgrade panel and the mode selection all stay inside the safe area.
#include "ScenarioFixture.h"

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/UiRect.h"

#include <string>
#include <vector>

namespace buzz {
namespace {

bool Inside(const ScreenRect& inner, const ScreenRect& outer) {
    return inner.min.x >= outer.min.x - 0.01f && inner.min.y >= outer.min.y - 0.01f &&
           inner.max.x <= outer.max.x + 0.01f && inner.max.y <= outer.max.y + 0.01f;
}

class SafeAreaScenarioTest : public ScenarioTest {
  protected:
    // A 390 x 844 phone at three device pixels per CSS pixel: 47 px of notch, 34 of home bar.
    const ScreenRect safe{{0.0f, 102.0f}, {1170.0f, 2391.0f}};

    void SetUp() override {
        Start();
        ASSERT_TRUE(EnterGame());
        Input& input = GetWorld().GetInput();
        input.screenSize = {1170, 2532};
        input.safeArea = {.top = 141.0f, .bottom = 102.0f};
        session->Advance(7.5); // past the loading panel
    }

    /// Every shown button under `root`, with the rectangle it is drawn and tapped in.
    std::vector<std::pair<std::string, ScreenRect>> ShownButtons(std::string_view root) {
        std::vector<std::pair<std::string, ScreenRect>> found;
        for (Button* button : GetWorld().FindComponents<Button>()) {
            const std::string path = ObjectPath::Of(button->Object());
            if (path.rfind(root, 0) != 0 || !button->Object().ActiveInHierarchy()) continue;
            found.emplace_back(path, UiRect::RectOf(button->Object()).value_or(ScreenRect{}));
        }
        return found;
    }

    void ExpectInsideTheSafeArea(std::string_view root) {
        const std::vector<std::pair<std::string, ScreenRect>> buttons = ShownButtons(root);
        EXPECT_FALSE(buttons.empty()) << root;
        for (const auto& [path, rect] : buttons)
            EXPECT_TRUE(Inside(rect, safe)) << path << " at " << rect.min.y << ".." << rect.max.y;
    }
};

TEST_F(SafeAreaScenarioTest, TheMainInterfaceKeepsClearOfTheNotchAndTheHomeBar) {
    const Canvas* canvas = At("UI")->Get<Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->Rect(), safe);
    ExpectInsideTheSafeArea("UI/MainUI/");
}

TEST_F(SafeAreaScenarioTest, TheModeSelectionKeepsClearToo) {
    EXPECT_EQ(Tap("UI/MainUI/ModesButton"), "UI/MainUI/ModesButton");
    session->StepFrames(1);
    ExpectInsideTheSafeArea("UI/ModeSelectScreen/");
}

} // namespace
} // namespace buzz
