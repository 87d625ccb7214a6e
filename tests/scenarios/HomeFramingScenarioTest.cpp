// The apiary fills the room the interface leaves, on phones of every shape and in wide
// windows: every hive, plant, queen (wherever she hovers) and the jar line lie between the
// top bar, the goal and the buttons beside it and the upgrade panel, the sky and grass left over above and
// below are each lower than the hive rows, and the backdrop covers the whole window.
#include "ScenarioFixture.h"

#include "camera/HomeFraming.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/ShapeRenderer.h"
#include "platform/UiRect.h"
#include "render/GlyphAtlas.h"
#include "render/SceneDrawer.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace buzz {

namespace {

const std::set<std::string> kApiaryArts = {"hive", "plant",    "flower", "queen",
                                           "jar",  "conveyor", "roller", "shelf"};

} // namespace

class HomeFramingTest : public ScenarioTest, public ::testing::WithParamInterface<glm::ivec2> {
  protected:
    ScreenRect RectOf(std::string_view path) {
        SceneObject* object = At(path);
        EXPECT_NE(object, nullptr) << path;
        return object ? UiRect::RectOf(*object).value_or(ScreenRect{}) : ScreenRect{};
    }
    // A full apiary: every hive of the mode and every plant with its flowers.
    void ShowEverything() {
        for (const Ref<SceneObject>& point : ProcessManager::Instance->hiveclass[0].HivePoints)
            point->Parent()->SetActive(true);
        for (const PlantClass& plant : ProcessManager::Instance->plantClass) {
            plant.PlantObj->SetActive(true);
            for (const Ref<SceneObject>& flower : plant.FlowerObj)
                flower->SetActive(true);
        }
    }
    // Under the top bar, the goal and the buttons beside it, above the upgrade panel.
    ScreenRect Room() {
        const glm::vec2 screen(GetWorld().GetInput().screenSize);
        float top = screen.y;
        for (const char* piece :
             {"UI/MainUI/TopBar", "UI/MainUI/Goal", "UI/MainUI/ModesButton", "UI/MainUI/BoostButton",
              "UI/MainUI/SettingsButton", "UI/MainUI/SpinWheelWatchAdButton"})
            top = std::min(top, RectOf(piece).min.y);
        return {{0.0f, RectOf("UI/MainUI/UpgradePanel").max.y}, {screen.x, top}};
    }
    // Where this frame draws the apiary's hives, plants, queens and jar line, each queen at
    // her place and widened by how far she hovers from it; whether the backdrop covers the
    // whole screen.
    ScreenRect DrawnApiary(bool& backdropCovers) {
        const glm::vec2 screen(GetWorld().GetInput().screenSize);
        const GameContent content = ShippedContent();
        At("Apiary/Queens/LeftQueen")->transform.SetPosition(content.queens.left);
        At("Apiary/Queens/RightQueen")->transform.SetPosition(content.queens.right);
        const Camera* camera = Camera::Main(GetWorld());
        glm::vec2 hover(0.0f);
        for (int side = 0; side < 8; ++side) {
            const glm::vec3 r = content.queenDrift.reach;
            const glm::vec3 corner(side & 1 ? r.x : -r.x, side & 2 ? r.y : -r.y, side & 4 ? r.z : -r.z);
            hover =
                glm::max(hover, glm::abs(glm::vec2(camera->WorldToScreenPoint(content.queens.left + corner)) -
                                         glm::vec2(camera->WorldToScreenPoint(content.queens.left))));
        }
        GlyphAtlas atlas;
        SceneDrawer drawer(atlas);
        DrawList list;
        drawer.Build(GetWorld(), list);
        ScreenRect apiary{glm::vec2(std::numeric_limits<float>::max()),
                          glm::vec2(std::numeric_limits<float>::lowest())};
        backdropCovers = false;
        for (const DrawItem& item : list.items) {
            if (item.kind != DrawKind::WorldShape) continue;
            if (item.text == "background")
                backdropCovers = item.rect.min.x <= 0.0f && item.rect.min.y <= 0.0f &&
                                 item.rect.max.x >= screen.x && item.rect.max.y >= screen.y;
            if (!kApiaryArts.count(std::string(item.text))) continue;
            const glm::vec2 widen = item.text == "queen" ? hover : glm::vec2(0.0f);
            apiary.min = glm::min(apiary.min, item.rect.min - widen);
            apiary.max = glm::max(apiary.max, item.rect.max + widen);
        }
        return apiary;
    }
    // Inside the room and centred there (the art's wings and shadows reach a little past
    // the pictures' own rectangles).
    static void ExpectCentredInside(const ScreenRect& apiary, const ScreenRect& room) {
        EXPECT_GE(apiary.min.x, room.min.x - 1.0f);
        EXPECT_LE(apiary.max.x, room.max.x + 1.0f);
        EXPECT_GE(apiary.min.y, room.min.y - 1.0f);
        EXPECT_LE(apiary.max.y, room.max.y + 1.0f);
        EXPECT_NEAR(apiary.Center().x, room.Center().x, room.Size().x * 0.01f);
        EXPECT_NEAR(apiary.Center().y, room.Center().y, room.Size().y * 0.01f);
    }
};

TEST_P(HomeFramingTest, TheApiaryFillsTheRoomBetweenTheTopBarAndTheUpgradePanel) {
    Start();
    const glm::vec2 screen(GetParam());
    GetWorld().GetInput().screenSize = GetParam();
    ASSERT_TRUE(EnterGame());
    ShowEverything();
    session->StepFrames(1);

    const ScreenRect room = Room();
    ASSERT_GT(room.Size().y, screen.y * 0.2f);
    bool backdropCovers = false;
    const ScreenRect apiary = DrawnApiary(backdropCovers);
    EXPECT_TRUE(backdropCovers);
    ExpectCentredInside(apiary, room);

    // The rows every hive place of the largest apiary takes.
    const Camera* camera = Camera::Main(GetWorld());
    ASSERT_NE(camera, nullptr);
    float rowsLow = std::numeric_limits<float>::max(), rowsHigh = std::numeric_limits<float>::lowest();
    const GameContent content = ShippedContent();
    for (const auto* side : {&content.hiveSlots.left, &content.hiveSlots.right})
        for (const glm::vec3& slot : *side) {
            const float y = camera->WorldToScreenPoint(slot).y;
            rowsLow = std::min(rowsLow, y);
            rowsHigh = std::max(rowsHigh, y);
        }
    const float rows = rowsHigh - rowsLow;
    ASSERT_GT(rows, 0.0f);
    EXPECT_LT(room.max.y - apiary.max.y, rows) << "sky above the apiary";
    EXPECT_LT(apiary.min.y - room.min.y, rows) << "grass below the apiary";
}

// A window resized or a phone turned while the apiary plays: the next frame frames it anew.
TEST_P(HomeFramingTest, AScreenThatChangesShapeIsFramedAgain) {
    Start();
    ASSERT_TRUE(EnterGame());
    ShowEverything();
    GetWorld().GetInput().screenSize = GetParam();
    session->StepFrames(1);
    bool backdropCovers = false;
    const ScreenRect apiary = DrawnApiary(backdropCovers);
    EXPECT_TRUE(backdropCovers);
    ExpectCentredInside(apiary, Room());
}

// The framing keeps its room while the interface stays, and the next frame after any
// change to the interface's layout or the screen frames the room as it now is.
class HomeFramingChangesTest : public ScenarioTest {
  protected:
    UiRect& RectAt(std::string_view path) { return *At(path)->Get<UiRect>(); }
};

TEST_F(HomeFramingChangesTest, EveryChangeOfTheRoomIsFramedByTheNextFrame) {
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    const std::vector<Change> changes = {
        {"the screen's size",
         [&] {
             GetWorld().GetInput().screenSize = {700, 1100};
         }},
        {"the safe area",
         [&] {
             GetWorld().GetInput().safeArea = {0, 0, 47, 34};
         }},
        {"the top bar's place",
         [&] {
             UiRect& bar = RectAt("UI/MainUI/TopBar");
             bar.SetAnchoredPosition(bar.AnchoredPosition() - glm::vec2(0.0f, 600.0f));
         }},
        {"the upgrade panel's place",
         [&] {
             UiRect& panel = RectAt("UI/MainUI/UpgradePanel");
             panel.SetAnchoredPosition(panel.AnchoredPosition() + glm::vec2(0.0f, 40.0f));
         }},
        {"the upgrade panel's scale",
         [&] {
             At("UI/MainUI/UpgradePanel")->transform.SetLocalScale({1, 1.25f, 1});
         }},
        {"the canvas's scale",
         [&] {
             Canvas& canvas = *At("UI")->Get<Canvas>();
             canvas.SetReferenceResolution(canvas.ReferenceResolution() * 1.2f);
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        session.reset();
        Start();
        ASSERT_TRUE(EnterGame());
        const HomeFraming& framing = *Camera::Main(GetWorld())->Object().Get<HomeFraming>();
        session->StepFrames(30);
        const int framings = framing.Framings();
        const ScreenRect before = framing.Room();
        session->StepFrames(30);
        EXPECT_EQ(framing.Framings(), framings) << "framed again with nothing changed";
        change.make();
        session->StepFrames(1);
        const ScreenRect now = framing.Room();
        EXPECT_NE(now, before) << "the change moves the room";
        EXPECT_EQ(framing.Framings(), framings + 1);
        EXPECT_EQ(framing.FramedRoom(), now);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, HomeFramingTest,
                         ::testing::Values(glm::ivec2(360, 640), glm::ivec2(390, 844), glm::ivec2(540, 960),
                                           glm::ivec2(1280, 720), glm::ivec2(1920, 1080)),
                         [](const auto& info) {
                             return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

} // namespace buzz
