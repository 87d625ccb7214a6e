// Taps on world objects in the real game scene, through the frame's input as a finger
// makes them: an object of the apiary that takes taps answers a tap on it, and one that
// lies under a control is out of reach, the control taking the tap instead.
#include "ScenarioFixture.h"

#include "platform/Camera.h"
#include "platform/TapTarget.h"
#include "platform/UiRect.h"

namespace buzz {
namespace {

class WorldTapTest : public ScenarioTest {
  protected:
    /// A target under the screen point, 20 units in front of the game's camera.
    TapTarget& TargetUnder(const std::string& name, glm::vec2 screenPoint) {
        Camera* camera = Camera::Main(GetWorld());
        EXPECT_NE(camera, nullptr);
        SceneObject& object = GetWorld().Create(name, At("Apiary"));
        object.transform.SetPosition(camera->ScreenToWorldPoint(glm::vec3(screenPoint, 20.0f)));
        TapTarget& target = object.Add<TapTarget>();
        target.minScreenSize = glm::vec2(60.0f);
        target.onTap.Add([this, name] { taps += name + ";"; });
        return target;
    }
    std::string TouchTap(std::string_view path) {
        std::string error;
        bool found = false;
        SceneObject* took = session->TouchTap(path, error, found);
        EXPECT_TRUE(found) << error;
        return took ? ObjectPath::Of(*took) : std::string();
    }
    std::string taps;
};

TEST_F(WorldTapTest, ATapReachesAWorldObjectThatNoControlCovers) {
    Start();
    ASSERT_TRUE(EnterGame());
    session->Advance(8); // past the loading panel
    const glm::vec2 middle = glm::vec2(GetWorld().GetInput().screenSize) * 0.5f;
    TargetUnder("Bonus", middle);
    session->StepFrames(1);
    EXPECT_EQ(TouchTap("Apiary/Bonus"), "Apiary/Bonus");
    EXPECT_EQ(Tap("Apiary/Bonus"), "Apiary/Bonus");
    EXPECT_EQ(taps, "Bonus;Bonus;");
}

TEST_F(WorldTapTest, AWorldObjectUnderABuyButtonLeavesTheTapToTheButton) {
    Start();
    ASSERT_TRUE(EnterGame());
    session->Advance(8); // past the loading panel, with the money for a bee
    const std::string buy = "UI/MainUI/UpgradePanel/Hiring/BuyButton";
    TargetUnder("Hidden", UiRect::RectOf(*At(buy))->Center());
    session->StepFrames(1);
    const int bees = Prefs().BeeCount();
    EXPECT_EQ(TouchTap("Apiary/Hidden"), buy);
    EXPECT_EQ(Prefs().BeeCount(), bees + 1);
    EXPECT_EQ(taps, "");
}

} // namespace
} // namespace buzz
