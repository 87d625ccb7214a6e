// Shapes that stand still are copied from the frame before: the list is the one a drawer
// that draws everything afresh makes, and any change to a shape or to the view shows in
// the very next frame.
#include "SameDrawList.h"

#include "platform/ArtNames.h"
#include "platform/Camera.h"
#include "platform/MaterialProperties.h"
#include "platform/ShapeRenderer.h"
#include "platform/WorldFixture.h"
#include "render/CartoonArt.h"
#include "render/GlyphAtlas.h"
#include "render/Painter.h"
#include "render/SceneDrawer.h"
#include "render/WorldProjector.h"

#include <functional>
#include <memory>
#include <string>

namespace buzz::testing {
namespace {

void Nudge(Transform& transform, const glm::vec3& by) {
    transform.SetLocalPosition(transform.LocalPosition() + by);
}

// A small still apiary (a shelf with a pot, a flower, a hive on a stand) and a bee,
// drawn each frame by a keeping drawer and by one that draws everything afresh.
struct StillScene : SteppedWorld {
    GlyphAtlas atlas;
    // Both drawers are built from the atlas, which must stay declared above them because members
    // are initialised in the order of their declaration.
    SceneDrawer keeping{atlas}, fresh{atlas};
    // Both lists are drawn from one world, so their items point to the same objects and can be
    // compared directly, with no matching by path.
    DrawList kept, drawn, before;
    Camera* camera = nullptr;
    SceneObject* stand = nullptr;
    std::shared_ptr<Material> honey = std::make_shared<Material>("honey", Color(0.9f, 0.6f, 0.1f, 1.0f));

    StillScene() {
        // The other drawer is left at its default, which has to be keeping for the count of kept
        // shapes in the first test to be reached.
        fresh.keepStillShapes = false;
        world.GetInput().screenSize = {540, 960};
        SceneObject& eye = world.Create("Main Camera");
        eye.tag = "MainCamera";
        eye.transform.SetLocalPosition({0, 0, -10});
        camera = &eye.Add<Camera>();
        // The shelf is deliberately given no material, as one of the changes below is to give it
        // its first.
        Shape(ShapeName::Shelf, {0, -2, 2});
        Shape(ShapeName::Plant, {-1, -1, 1})
            .Get<ShapeRenderer>()
            ->SetMaterial(std::make_shared<Material>("leaf", Hex(0x40A040)));
        Shape(ShapeName::Flower, {1, -1, 1});
        // The stand has no renderer of its own. Moving it changes only where the hive ends up,
        // while the hive's local position stays the same.
        stand = &world.Create("stand");
        stand->transform.SetLocalPosition({0, 1, 1});
        SceneObject& hive = Shape(ShapeName::Hive, {0, 0, 0}, stand);
        honey->SetFloat(MaterialProperty::FillAmount, 0.4f);
        hive.Get<ShapeRenderer>()->SetMaterial(honey);
        Shape(ShapeName::Bee, {2, 2, 0});
    }
    SceneObject& Shape(std::string_view name, glm::vec3 at, SceneObject* parent = nullptr) {
        // The object takes the name of its art, which is how the changes find it again, as in
        // \"flower\" or \"stand/hive\".
        SceneObject& object = world.Create(std::string(name), parent);
        object.transform.SetLocalPosition(at);
        auto& shape = object.Add<ShapeRenderer>();
        // The namespace is spelled out because this struct's own function Shape hides the enum of
        // that name here.
        shape.shape = buzz::Shape::Named;
        shape.shapeName = std::string(name);
        return object;
    }
    // The path must lead to an existing object with a ShapeRenderer, as both results are
    // dereferenced unchecked.
    ShapeRenderer& Renderer(const std::string& name) { return *world.Find(name)->Get<ShapeRenderer>(); }
    // One frame drawn by both; `change` comes between the world's step and the drawing.
    void Frame(const std::function<void()>& change = {}) {
        before = kept;
        Frames(1);
        // Coming after the step, the change has no world update between it and the drawing. The
        // keeping drawer must find it by looking at the scene as it stands.
        if (change) change();
        keeping.BuildWorld(world, kept);
        fresh.BuildWorld(world, drawn);
    }
};

struct Change {
    const char* what;
    std::function<void(StillScene&)> make;
};

TEST(StillShapes, AChangeToAStillShapeOrTheViewShowsInTheNextFrame) {
    const Change changes[] = {
        {"main colour",
         [](StillScene& s) {
             // The material is altered in place, so the renderer still points to the same object
             // and only the contents tell of the change.
             s.Renderer("plant").GetMaterial()->SetColor(Material::MainColor, Hex(0xFF0000));
         }},
        {"no material at first, then one",
         [](StillScene& s) {
             s.Renderer("shelf").SetMaterial(std::make_shared<Material>("wood", Hex(0x804020)));
         }},
        {"material swapped for one like it",
         [](StillScene& s) {
             // The new material has the same name, colour and fill of 0.4 as the old one, so the
             // hive looks alike although its renderer points to another object.
             auto like = std::make_shared<Material>("honey", s.honey->GetColor());
             like->SetFloat(MaterialProperty::FillAmount, 0.4f);
             s.Renderer("stand/hive").SetMaterial(like);
         }},
        {"a float property", [](StillScene& s) { s.honey->SetFloat(MaterialProperty::FillAmount, 0.8f); }},
        {"moved",
         [](StillScene& s) {
             Nudge(s.world.Find("flower")->transform, {0.25f, 0.0f, 0.0f});
         }},
        {"its parent moved",
         [](StillScene& s) {
             // The hive's own transform is not touched, so the change can be seen only in its
             // position in the world.
             Nudge(s.stand->transform, {0.0f, 0.25f, 0.0f});
         }},
        {"turned",
         [](StillScene& s) {
             s.world.Find("plant")->transform.SetLocalRotation(glm::quat(glm::vec3(0, 0, 0.3f)));
         }},
        {"grown", [](StillScene& s) { s.Renderer("flower").size *= 1.5f; }},
        {"renamed", [](StillScene& s) { s.Renderer("flower").shapeName = std::string(ShapeName::Egg); }},
        {"drawn as another kind",
         [](StillScene& s) {
             auto& shelf = s.Renderer("shelf");
             // Name and kind change together, taking the shelf from a named art to a plain box.
             shelf.shapeName.clear();
             shelf.shape = Shape::Box;
         }},
        {"deactivated", [](StillScene& s) { s.world.Find("plant")->SetActive(false); }},
        {"switched off", [](StillScene& s) { s.Renderer("plant").enabled = false; }},
        {"removed", [](StillScene& s) { s.world.Remove(*s.world.Find("flower")); }},
        {"added",
         [](StillScene& s) {
             // This makes a second object named \"flower\" with the same art, half a unit left of
             // the first, so the two must be told apart by more than their name.
             s.Shape(ShapeName::Flower, {0.5f, -1.0f, 1.0f});
         }},
        {"camera moved",
         [](StillScene& s) {
             // No shape changes here, yet each one lands elsewhere on the screen, so the view has
             // to count as part of what a kept shape depends on.
             Nudge(s.camera->GetTransform(), {0.5f, 0.0f, 0.0f});
         }},
        {"camera zoomed", [](StillScene& s) { s.camera->fieldOfView = 50.0f; }},
        {"camera made orthographic", [](StillScene& s) { s.camera->orthographic = true; }},
        {"screen resized",
         [](StillScene& s) {
             s.world.GetInput().screenSize = {960, 540};
         }},
    };
    for (const Change& change : changes) {
        // A new scene for each change keeps a removed flower or a moved camera out of the rows
        // that follow.
        StillScene scene;
        for (int i = 0; i < 4; ++i) {
            scene.Frame();
            ASSERT_TRUE(SameDrawList(scene.kept, scene.drawn))
                << "still frame " << i << " before " << change.what;
        }
        // Four is every shape but the bee: shelf, plant, flower and hive. The stand draws nothing
        // and does not count.
        ASSERT_GE(scene.keeping.StillShapes().KeptShapes(), 4u) << "the still shapes are kept";
        // Nothing changed: the kept frame is the one before, vertex for vertex, bees aside.
        scene.Frame([&] { change.make(scene); });
        EXPECT_TRUE(SameDrawList(scene.kept, scene.drawn)) << change.what;
        EXPECT_FALSE(SameDrawList(scene.kept, scene.before)) << change.what << " shows";
        // The changed shapes now stand still in their new state, so these frames would show a copy
        // left over from before the change.
        for (int i = 0; i < 3; ++i) {
            scene.Frame();
            EXPECT_TRUE(SameDrawList(scene.kept, scene.drawn)) << "frame " << i << " after " << change.what;
        }
    }
}

// The backdrop's clouds drift every frame over its sky and ground, which stand still.
TEST(StillShapes, TheBackdropsSkyAndGroundFollowEveryChangeUnderItsDriftingClouds) {
    // One scene serves the whole table, unlike in the test above, so the changes add up: once the
    // ground's level has gone from -0.3 to -0.1, it stays there for the rows after it.
    StillScene scene;
    SceneObject& backdrop = scene.Shape(ShapeName::Background, {0, 0, 20});
    backdrop.transform.SetLocalScale({30, 20, 1});
    auto sky = std::make_shared<Material>("sky", Hex(0x80C8FF));
    sky->SetColor(MaterialProperty::GroundColor, Hex(0x60B040));
    sky->SetFloat(MaterialProperty::GroundLevel, -0.3f);
    backdrop.Get<ShapeRenderer>()->SetMaterial(sky);
    // Some changes capture the sky and the backdrop by reference, so both must be declared before
    // the table and outlive it. The first row changes nothing and leaves the drifting clouds to be
    // compared alone.
    const Change changes[] = {
        {"nothing", [](StillScene&) {}},
        {"the ground's level", [&](StillScene&) { sky->SetFloat(MaterialProperty::GroundLevel, -0.1f); }},
        {"the sky's colour", [&](StillScene&) { sky->SetColor(Material::MainColor, Hex(0x90D0FF)); }},
        {"the backdrop moved",
         [&](StillScene&) {
             Nudge(backdrop.transform, {0.0f, 1.0f, 0.0f});
         }},
        {"camera moved",
         [](StillScene& s) {
             Nudge(s.camera->GetTransform(), {0.0f, 0.5f, 0.0f});
         }},
        {"screen resized",
         [](StillScene& s) {
             s.world.GetInput().screenSize = {960, 540};
         }},
    };
    for (const Change& change : changes) {
        scene.Frame([&] { change.make(scene); });
        EXPECT_TRUE(SameDrawList(scene.kept, scene.drawn)) << change.what;
        for (int i = 0; i < 3; ++i) {
            scene.Frame();
            EXPECT_TRUE(SameDrawList(scene.kept, scene.drawn)) << "frame " << i << " after " << change.what;
        }
    }
}

TEST(StillShapes, ReactivatedShapesComeBackWhereTheyAreNow) {
    StillScene scene;
    for (int i = 0; i < 3; ++i)
        scene.Frame();
    // The reference is taken while the flower is still active, and the steps below use it without
    // searching again.
    SceneObject& flower = *scene.world.Find("flower");
    scene.Frame([&] { flower.SetActive(false); });
    // The flower moves up by 0.5 while it is hidden, so anything kept from before it was hidden
    // would put it back in the old place.
    scene.Frame([&] { Nudge(flower.transform, {0.0f, 0.5f, 0.0f}); });
    scene.Frame([&] { flower.SetActive(true); });
    EXPECT_TRUE(SameDrawList(scene.kept, scene.drawn));
    // Two lists that both lacked the flower would also be equal, so its presence is checked
    // separately.
    ASSERT_NE(scene.kept.FirstOf(flower, DrawKind::WorldShape), nullptr);
}

// Only the arts that say they move change with the time, so the others may be kept.
TEST(StillShapes, ArtsThatSayTheyStandStillDrawTheSameAtAnyTime) {
    GlyphAtlas atlas;
    World world;
    world.GetInput().screenSize = {540, 960};
    const WorldProjector projector(nullptr, {540.0f, 960.0f});
    for (std::string_view name : CartoonArt::Names()) {
        SceneObject& object = world.Create(std::string(name));
        // The point (270, 480) is the middle of the 540 by 960 screen, and the projector is given
        // no camera.
        object.transform.SetLocalPosition({270, 480, 0});
        object.transform.SetLocalScale(glm::vec3(120.0f));
        auto& shape = object.Add<ShapeRenderer>();
        shape.shape = Shape::Named;
        shape.shapeName = std::string(name);
        // A roller turns only at a speed.
        auto material = std::make_shared<Material>();
        material->SetFloat(MaterialProperty::Speed, 1.0f);
        shape.SetMaterial(material);
        // Each drawing has its own list and painter, and the world is not stepped between them, so
        // the time passed in is the only thing that differs.
        DrawList early, late;
        Painter atEarly(early, atlas), atLate(late, atlas);
        ASSERT_TRUE(CartoonArt::Draw(shape, projector, atEarly, 1.0));
        // The two times lie 6.37 s apart, so an art that repeats every whole second is not caught
        // at the same point of its cycle twice.
        ASSERT_TRUE(CartoonArt::Draw(shape, projector, atLate, 7.37));
        // The check works both ways: an art that moves without saying so fails, and so does one
        // that says it moves but draws the same at both times.
        EXPECT_EQ(!SameDrawList(early, late), CartoonArt::MovesWithTime(name)) << name;
    }
}

} // namespace
} // namespace buzz::testing
