/*
 * Compares a transform's world position, rotation, matrix and inverse point with values worked out
 * anew by the Walked helpers, which climb through Parent() when called. The first test takes one
 * point into the space of every link of chains of several depths. The second reads a small
 * hierarchy once so that it holds kept values, makes one change and reads it again. Comparison is
 * exact, so the order and grouping of the helpers' arithmetic matter: changing them can alter the
 * last bit.
 */
#include "WorldFixture.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace buzz {
namespace {

// A fresh walk up the chain, the arithmetic a kept value must match bit for bit.
glm::vec3 WalkedPosition(const Transform& t) {
    return t.Parent() ? t.Parent()->TransformPoint(t.LocalPosition()) : t.LocalPosition();
}
glm::mat4 WalkedMatrix(const Transform& t) {
    // Scale acts on a point first, then rotation, then translation. With position (1, 0, 0), no
    // turn and scale 2, the point (1, 0, 0) goes to (2, 0, 0) and then to (3, 0, 0).
    const glm::mat4 local = glm::translate(glm::mat4(1.0f), t.LocalPosition()) *
                            glm::mat4_cast(t.LocalRotation()) * glm::scale(glm::mat4(1.0f), t.LocalScale());
    // The recursion reaches the root before it multiplies, so three levels give (top * middle) *
    // leaf. Another grouping could round differently.
    return t.Parent() ? WalkedMatrix(*t.Parent()) * local : local;
}
glm::quat WalkedRotation(const Transform& t) {
    glm::quat rotation = t.LocalRotation();
    // This product grows from the leaf upward, as top * (middle * leaf). Parents without a turn
    // are left out, and since -0 equals 0 in the comparison, one written as (1, -0, 0, -0) is left
    // out too.
    for (const Transform* p = t.Parent(); p; p = p->Parent())
        if (p->LocalRotation() != glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) rotation = p->LocalRotation() * rotation;
    return rotation;
}

// A point taken into a transform's space a parent at a time, each parent's space first.
glm::vec3 WalkedInverse(const Transform& t, const glm::vec3& world) {
    const glm::vec3 inParent = t.Parent() ? WalkedInverse(*t.Parent(), world) : world;
    if (t.LocalRotation() == glm::quat(1.0f, 0.0f, 0.0f, 0.0f) && t.LocalScale() == glm::vec3(1.0f))
        return inParent - t.LocalPosition();
    const glm::vec3 s = t.LocalScale();
    // A zero scale has no inverse, so 1e-6 takes its place on that axis: an offset of 0.7 becomes
    // about 700000 instead of infinity.
    const glm::vec3 safe(s.x == 0.0f ? 1e-6f : s.x, s.y == 0.0f ? 1e-6f : s.y, s.z == 0.0f ? 1e-6f : s.z);
    // Translation, rotation and scale are undone in the reverse of the order they were applied in.
    // With position (1, 0, 0), a quarter turn about z and scale 2, the point (1, 4, 0) becomes (0,
    // 4, 0), then (4, 0, 0), then (2, 0, 0).
    return (glm::inverse(t.LocalRotation()) * (inParent - t.LocalPosition())) / safe;
}

// Into the space of chains shorter and longer than the walk notes at once, of plain
// groups, turned and scaled ones and one scaled to nothing: the same point, to the bit.
TEST(TransformTest, APointTakenIntoAChainsSpaceIsTheOneAWalkUpGives) {
    for (const int depth : {1, 2, 15, 16, 17, 40}) {
        testing::SteppedWorld w;
        SceneObject* parent = nullptr;
        std::vector<SceneObject*> chain;
        for (int i = 0; i < depth; ++i) {
            SceneObject& object = w.world.Create("Level", parent);
            const float f = static_cast<float>(i);
            object.transform.SetLocalPosition({0.3f * f - 1.0f, 2.0f - 0.1f * f, 0.7f});
            // The remainders mix the kinds of link: 0, 3 and 5 are plain, 1 and 4 are turned, 2 is
            // flattened in z, 6 is scaled on all axes and 10 is turned and flattened at once. A
            // chain of 15 is long enough to hold these.
            if (i % 3 == 1)
                object.transform.SetLocalRotation(glm::angleAxis(0.2f + f * 0.05f, glm::vec3(0, 0, 1)));
            if (i % 4 == 2) object.transform.SetLocalScale({1.5f, 0.5f, i % 8 == 2 ? 0.0f : 2.0f});
            chain.push_back(&object);
            parent = &object;
        }
        const glm::vec3 world(4.25f, -3.5f, 1.125f);
        for (const SceneObject* object : chain)
            EXPECT_EQ(object->transform.InverseTransformPoint(world), WalkedInverse(object->transform, world))
                << "depth " << depth;
    }
}

// World reads are kept between changes: every change above a transform, whichever way
// it is made, reaches the kept values below it, down to a grandchild.
TEST(TransformTest, KeptWorldReadsFollowEveryChangeAboveThem) {
    // The leaf is not passed to apply, so a change can reach it only through what lies above it.
    struct Change {
        std::string what;
        std::function<void(SceneObject& top, SceneObject& middle, SceneObject& other)> apply;
    };
    const std::vector<Change> changes = {
        {"top's local position",
         [](SceneObject& top, SceneObject&, SceneObject&) {
             top.transform.SetLocalPosition({3.0f, -1.0f, 2.5f});
         }},
        {"middle's local rotation",
         [](SceneObject&, SceneObject& middle, SceneObject&) {
             middle.transform.SetLocalRotation(glm::angleAxis(0.7f, glm::vec3(0, 1, 0)));
         }},
        {"middle's local scale",
         [](SceneObject&, SceneObject& middle, SceneObject&) {
             middle.transform.SetLocalScale({2.0f, 0.5f, 1.0f});
         }},
        {"top's world position",
         [](SceneObject& top, SceneObject&, SceneObject&) {
             top.transform.SetPosition({-4.0f, 1.0f, 0.25f});
         }},
        {"top looks elsewhere",
         [](SceneObject& top, SceneObject&, SceneObject&) {
             top.transform.LookAt({5.0f, 2.0f, -3.0f});
         }},
        {"middle moves to another parent, keeping its local placement",
         [](SceneObject&, SceneObject& middle, SceneObject& other) { middle.SetParent(&other, false); }},
        {"middle moves to another parent, keeping its world placement",
         [](SceneObject&, SceneObject& middle, SceneObject& other) { middle.SetParent(&other, true); }},
        {"every placement written again as it is, then top moved",
         [](SceneObject& top, SceneObject& middle, SceneObject&) {
             // These writes repeat the values already there. Whatever a setter does with them, the
             // scale put on top afterwards must still reach middle and leaf.
             middle.transform.SetLocalPosition(middle.transform.LocalPosition());
             middle.transform.SetLocalRotation(middle.transform.LocalRotation());
             middle.transform.SetLocalScale(middle.transform.LocalScale());
             top.transform.SetLocalScale({1.0f, 1.0f, 0.5f});
         }},
        {"middle's zeros written as -0",
         [](SceneObject&, SceneObject& middle, SceneObject&) {
             // Middle was placed at (0.5, 0, -1), so only the sign of y changes here.
             middle.transform.SetLocalPosition({0.5f, -0.0f, -1.0f});
             middle.transform.SetLocalRotation(glm::quat(1.0f, -0.0f, 0.0f, -0.0f));
         }},
        {"the other parent moves after middle went there",
         [](SceneObject&, SceneObject& middle, SceneObject& other) {
             middle.SetParent(&other, false);
             // This read makes middle keep a position worked out under its new parent. Without it,
             // the move that follows would find nothing kept there to put out of date.
             middle.transform.Position();
             other.transform.SetLocalPosition({0.0f, 9.0f, 0.0f});
         }},
    };
    for (const Change& change : changes) {
        testing::SteppedWorld w;
        SceneObject& top = w.world.Create("Top");
        top.transform.SetLocalPosition({1.0f, 2.0f, 3.0f});
        top.transform.SetLocalRotation(glm::angleAxis(0.3f, glm::normalize(glm::vec3(1, 1, 0))));
        SceneObject& middle = w.world.Create("Middle", &top);
        middle.transform.SetLocalPosition({0.5f, 0.0f, -1.0f});
        SceneObject& leaf = w.world.Create("Leaf", &middle);
        leaf.transform.SetLocalPosition({0.1f, 0.2f, 0.3f});
        leaf.transform.SetLocalScale(glm::vec3(1.5f));
        SceneObject& other = w.world.Create("Other");
        other.transform.SetLocalPosition({-2.0f, 0.0f, 7.0f});
        other.transform.SetLocalScale(glm::vec3(3.0f));
        // Only values that are already kept can be out of date after the change, so everything is
        // read once first.
        for (SceneObject* object : {&top, &middle, &leaf, &other}) {
            object->transform.Position();
            object->transform.Rotation();
            object->transform.LocalToWorld();
        }
        change.apply(top, middle, other);
        for (SceneObject* object : {&top, &middle, &leaf, &other}) {
            const Transform& t = object->transform;
            EXPECT_EQ(t.Position(), WalkedPosition(t)) << change.what << ": " << object->name;
            EXPECT_EQ(t.Rotation(), WalkedRotation(t)) << change.what << ": " << object->name;
            EXPECT_EQ(t.LocalToWorld(), WalkedMatrix(t)) << change.what << ": " << object->name;
        }
    }
}

// A value written again changes nothing, but a -0 where a 0 stood is written: the sign
// of a zero can reach what is worked out from it.
TEST(TransformTest, ANegativeZeroIsWrittenWhereAZeroStood) {
    testing::SteppedWorld w;
    Transform& t = w.world.Create("Object").transform;
    t.SetLocalPosition({1.0f, 0.0f, 2.0f});
    t.SetLocalPosition({1.0f, -0.0f, 2.0f});
    // -0 and 0 compare equal, so the sign bit alone shows that the second write was stored. A
    // setter that skips equal values by == would fail here.
    EXPECT_TRUE(std::signbit(t.LocalPosition().y));
    t.SetLocalScale({1.0f, 1.0f, 0.0f});
    t.SetLocalScale({1.0f, 1.0f, -0.0f});
    EXPECT_TRUE(std::signbit(t.LocalScale().z));
    t.SetLocalRotation(glm::quat(1.0f, 0.0f, -0.0f, 0.0f));
    EXPECT_TRUE(std::signbit(t.LocalRotation().y));
}

} // namespace
} // namespace buzz
