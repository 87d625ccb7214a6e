// World shapes as drawn through the main camera: where they land, in what order, and
// that hidden or unseen ones stay out.
#include "platform/Animator.h"
#include "platform/AnimatorFlags.h"
#include "platform/ArtNames.h"
#include "platform/Camera.h"
#include "platform/MaterialProperties.h"
#include "platform/MotionChoice.h"
#include "platform/ShapeRenderer.h"
#include "platform/WorldFixture.h"
#include "render/CartoonArt.h"
#include "render/GlyphAtlas.h"
#include "render/SceneDrawer.h"

#include <gtest/gtest.h>

namespace buzz::testing {
namespace {

struct DrawnWorld : SteppedWorld {
    GlyphAtlas atlas;
    SceneDrawer drawer{atlas};
    DrawList list;
    Camera* camera = nullptr;

    // The camera stands at z -10 and sees towards greater z, so a shape at z 1 is 11 units in
    // front of it and one at z -20 is behind it.
    DrawnWorld() {
        world.GetInput().screenSize = {540, 960};
        SceneObject& eye = world.Create("Main Camera");
        eye.tag = "MainCamera";
        eye.transform.SetLocalPosition({0, 0, -10});
        camera = &eye.Add<Camera>();
    }
    // The name serves both as the object's name and as the shape's. With the kind Named it picks
    // an art, so callers pass names such as \"jar\" or \"hive\" for those.
    SceneObject& Shape(const std::string& name, glm::vec3 at, Shape kind = Shape::Sphere) {
        SceneObject& object = world.Create(name);
        object.transform.SetLocalPosition(at);
        auto& shape = object.Add<ShapeRenderer>();
        shape.shape = kind;
        shape.shapeName = name;
        return object;
    }
    // The world is stepped one frame before the list is built. The result refers to a member that
    // the next call refills, so a caller who wants to compare two frames must copy what it needs.
    const DrawList& Draw() {
        Frames(1);
        drawer.Build(world, list);
        return list;
    }
};

TEST(WorldDraw, ShapesLandWhereTheCameraPutsThem) {
    for (bool orthographic : {false, true}) {
        DrawnWorld w;
        w.camera->orthographic = orthographic;
        // The two shapes lie off the axis and at different depths, 13 and 10 units from the
        // camera. Depth alters their place on the screen in perspective but not in the
        // orthographic view.
        SceneObject& ball = w.Shape("ball", {2.0f, -1.5f, 3.0f});
        SceneObject& bee = w.Shape("bee", {-1.0f, 2.0f, 0.0f}, Shape::Named);
        const DrawList& list = w.Draw();
        for (SceneObject* object : {&ball, &bee}) {
            const DrawItem* item = list.FirstOf(*object, DrawKind::WorldShape);
            ASSERT_NE(item, nullptr) << object->name;
            // The conversion to two components drops the depth that the camera returns along with
            // the screen point.
            const glm::vec2 expected(w.camera->WorldToScreenPoint(object->transform.Position()));
            // The middle of the drawn box stands in for the position, and the 6 pixels allow for
            // art that does not spread evenly around its origin.
            EXPECT_NEAR(item->rect.Center().x, expected.x, 6.0f) << object->name << " ortho " << orthographic;
            EXPECT_NEAR(item->rect.Center().y, expected.y, 6.0f) << object->name << " ortho " << orthographic;
        }
    }
}

TEST(WorldDraw, FarShapesFirstAndTheBackdropBehindAll) {
    DrawnWorld w;
    SceneObject& near = w.Shape("near", {0, 0, 1});
    // From the camera at z -10 the backdrop is 5 units away, the near ball 11 and the far one 18.
    // Ordering by distance alone would therefore draw the backdrop last.
    SceneObject& back = w.Shape("background", {0, 0, -5}, Shape::Named); // closer than both, still behind
    SceneObject& far = w.Shape("far", {0, 0, 8});
    const DrawList& list = w.Draw();
    const DrawItem* b = list.FirstOf(back, DrawKind::WorldShape);
    const DrawItem* f = list.FirstOf(far, DrawKind::WorldShape);
    const DrawItem* n = list.FirstOf(near, DrawKind::WorldShape);
    // The pointers must be checked before they are compared, as a null one has no place in the
    // list.
    ASSERT_TRUE(b && f && n);
    // All three point into the same list of items, so a lower address means an earlier item, which
    // is drawn first.
    EXPECT_LT(b, f);
    EXPECT_LT(f, n);
}

TEST(WorldDraw, HiddenAndUnseenShapesAreNotDrawn) {
    DrawnWorld w;
    SceneObject& inactive = w.Shape("inactive", {0, 0, 0});
    inactive.SetActive(false);
    SceneObject& parent = w.world.Create("Parent");
    SceneObject& child = w.Shape("child", {0, 0, 0});
    // The child itself stays active and only its parent is switched off, so being hidden has to
    // pass down the hierarchy.
    child.SetParent(&parent);
    parent.SetActive(false);
    SceneObject& disabled = w.Shape("disabled", {0, 0, 0});
    disabled.Get<ShapeRenderer>()->enabled = false;
    SceneObject& behind = w.Shape("behind", {0, 0, -20});
    const DrawList& list = w.Draw();
    for (SceneObject* object : {&inactive, &child, &disabled, &behind})
        EXPECT_TRUE(list.ItemsOf(*object).empty()) << object->name;
}

TEST(WorldDraw, JarAndHiveHoneyFollowsFillAmount) {
    // More honey covers more of the shape: compare the drawn area at three levels.
    for (const char* name : {"jar", "hive"}) {
        // Starting below zero lets an empty jar with no honey area at all pass the first strict
        // comparison.
        float previous = -1.0f;
        for (float fill : {0.0f, 0.5f, 1.0f}) {
            DrawnWorld w;
            SceneObject& object = w.Shape(name, {0, 0, 0}, Shape::Named);
            auto material = std::make_shared<Material>("m", Color(0.9f, 0.5f, 0.1f, 1.0f));
            material->SetFloat("_FillAmount", fill);
            // Both colours get the same value, so the exact match below finds the honey by the
            // material's main colour.
            material->SetColor("_HoneyColor", material->GetColor());
            object.Get<ShapeRenderer>()->SetMaterial(material);
            const DrawList& list = w.Draw();
            float honey = 0.0f;
            // The vertices are read three at a time as separate triangles, and the bound keeps the
            // third corner in range.
            for (size_t i = 0; i + 2 < list.vertices.size(); i += 3) {
                const Vertex &a = list.vertices[i], &b = list.vertices[i + 1], &c = list.vertices[i + 2];
                // Only triangles with all three corners in the exact colour count, which leaves
                // out any that blend into another one.
                if (a.color != material->GetColor() || b.color != a.color || c.color != a.color) continue;
                const glm::vec2 u = b.position - a.position, v = c.position - a.position;
                // Half the cross product of two edges is the triangle's area: edges (10, 0) and
                // (0, 4) give 40 and so 20. The absolute value makes the winding irrelevant.
                honey += std::abs(u.x * v.y - u.y * v.x) * 0.5f;
            }
            EXPECT_GT(honey, previous) << name << " at " << fill;
            previous = honey;
        }
    }
}

// The area drawn in triangles of exactly `color`, and the mean height of their corners.
struct Painted {
    float area = 0.0f, height = 0.0f;
};
// The height is a plain mean over corners, not weighted by area, so many small triangles count for
// more than one large one.
Painted PaintedIn(const DrawList& list, const Color& color) {
    Painted painted;
    int corners = 0;
    for (size_t i = 0; i + 2 < list.vertices.size(); i += 3) {
        const Vertex &a = list.vertices[i], &b = list.vertices[i + 1], &c = list.vertices[i + 2];
        if (a.color != color || b.color != color || c.color != color) continue;
        const glm::vec2 u = b.position - a.position, v = c.position - a.position;
        painted.area += std::abs(u.x * v.y - u.y * v.x) * 0.5f;
        painted.height += a.position.y + b.position.y + c.position.y;
        corners += 3;
    }
    // With no matching triangle both values stay zero, and the guard avoids dividing zero by zero.
    if (corners) painted.height /= static_cast<float>(corners);
    return painted;
}

TEST(WorldDraw, HoneyShowsItsTopFoamAndRimColours) {
    // The three colours differ from one another and from the honey's own, as the parts are told
    // apart by exact colour alone.
    const Color top(0.9f, 0.2f, 0.1f, 1.0f), foam(0.2f, 0.9f, 0.3f, 1.0f), rim(0.1f, 0.2f, 0.9f, 1.0f);
    for (const char* name : {"jar", "hive"}) {
        DrawnWorld w;
        SceneObject& object = w.Shape(name, {0, 0, 0}, Shape::Named);
        auto material = std::make_shared<Material>("m", Color(0.9f, 0.5f, 0.1f, 1.0f));
        material->SetFloat(MaterialProperty::FillAmount, 0.5f);
        material->SetColor(MaterialProperty::TopColor, top);
        material->SetColor(MaterialProperty::FoamColor, foam);
        material->SetColor(MaterialProperty::RimColor, rim);
        object.Get<ShapeRenderer>()->SetMaterial(material);
        const DrawList& list = w.Draw();
        const Painted onTop = PaintedIn(list, top), froth = PaintedIn(list, foam),
                      ring = PaintedIn(list, rim);
        // The area is checked as well as the height, because an unpainted part has a height of
        // zero and could pass the comparison for the rim.
        for (const Painted& part : {onTop, froth, ring})
            EXPECT_GT(part.area, 0.0f) << name;
        // Greater y is higher on the screen here, so the foam's mean lies above that of the top
        // surface.
        EXPECT_GT(froth.height, onTop.height) << name << ": the foam sits on the honey's top";
        EXPECT_LT(ring.height, onTop.height) << name << ": the rim runs around the honey below its top";
    }
}

TEST(WorldDraw, ABeltStandsWhileItsAnimatorSaysStay) {
    struct Case {
        std::string_view flag;
        bool moves;
    };
    for (const Case c : {Case{AnimatorFlag::Stay, false}, Case{AnimatorFlag::Move, true}}) {
        DrawnWorld w;
        SceneObject& line = w.world.Create("Conveyor");
        // The animator sits on the parent and not on the belt, so the belt has to take its flag
        // from further up the hierarchy.
        line.Add<Animator>().SetBool(c.flag, true);
        SceneObject& belt = w.Shape("conveyor", {0, 0, 0}, Shape::Named);
        belt.transform.SetParent(&line.transform);
        belt.Get<ShapeRenderer>()->size = {8.0f, 1.0f, 0.1f};
        auto material = std::make_shared<Material>("m");
        // Both cases have the same speed, which leaves the flag as the only reason for the belt to
        // stand or run.
        material->SetFloat(MaterialProperty::Speed, 1.5f);
        belt.Get<ShapeRenderer>()->SetMaterial(material);
        // The vertices are copied, since the second Draw overwrites the list that the first one
        // returned.
        const std::vector<Vertex> before = w.Draw().vertices;
        w.Frames(5);
        const std::vector<Vertex> after = w.Draw().vertices;
        // Lists of different length count as movement, and the loop then does not run, so it
        // cannot read past the end of the shorter one.
        bool same = before.size() == after.size();
        for (size_t i = 0; same && i < before.size(); ++i)
            same = before[i].position == after[i].position;
        EXPECT_EQ(!same, c.moves) << c.flag;
    }
}

TEST(WorldDraw, UnknownNamesFallBackToTheirShapeKind) {
    DrawnWorld w;
    SceneObject& odd = w.Shape("teapot", {0, 0, 0}, Shape::Box);
    EXPECT_FALSE(CartoonArt::Knows("teapot"));
    const DrawItem* item = w.Draw().FirstOf(odd, DrawKind::WorldShape);
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->rect.IsEmpty());
}

TEST(WorldDraw, FallingSnowAndDriftingCloudsStandStillWithReducedMotion) {
    for (const bool reduced : {false, true}) {
        SCOPED_TRACE(reduced ? "reduced motion" : "full motion");
        // Nothing hands this object to the world or the drawer. It is set before either exists
        // and, being declared first, outlives them both.
        MotionChoice motion;
        motion.Choose(reduced);
        DrawnWorld w;
        w.Shape(std::string(ShapeName::Snowfall), {0, 0, 2}, Shape::Named).Get<ShapeRenderer>()->size = {8, 8,
                                                                                                         1};
        w.Shape(std::string(ShapeName::Background), {0, 0, 5}, Shape::Named).Get<ShapeRenderer>()->size = {
            20, 20, 1};
        const std::vector<Vertex> before = w.Draw().vertices;
        w.Seconds(3.0);
        const std::vector<Vertex> after = w.Draw().vertices;
        // Equal lengths are required first, so that the loop below can use one index for both
        // lists.
        ASSERT_EQ(before.size(), after.size());
        bool moved = false;
        for (size_t i = 0; i < before.size(); ++i)
            moved = moved || before[i].position != after[i].position;
        // Movement is expected with full motion as well, so a scene that never moves at all cannot
        // pass.
        EXPECT_EQ(moved, !reduced);
    }
}

} // namespace
} // namespace buzz::testing
