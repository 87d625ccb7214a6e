// A walk over the components of one kind finds what a search over the objects finds, in the
// same order, however components come, go, hide and show after the kind's first walk.
#include "WorldFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace buzz {
namespace {

struct Mark : Component {
    std::string label;
};
struct LateMark : Mark {};
struct Other : Component {};

std::vector<Mark*> Walked(const World& world, bool includeInactive) {
    std::vector<Mark*> walked;
    world.ForEachComponent<Mark>([&](Mark& mark) { walked.push_back(&mark); }, includeInactive);
    return walked;
}

std::vector<std::string> Labels(const std::vector<Mark*>& marks) {
    std::vector<std::string> labels;
    for (const Mark* mark : marks)
        labels.push_back(mark->label);
    return labels;
}

Mark& AddMark(SceneObject& object, const std::string& label) {
    Mark& mark = object.Add<Mark>();
    mark.label = label;
    return mark;
}

TEST(ComponentsByKindTest, AWalkFindsWhatTheSearchFindsInItsOrderThroughEveryChange) {
    testing::SteppedWorld w;
    World& world = w.world;
    SceneObject& a = world.Create("a");
    SceneObject& b = world.Create("b");
    SceneObject& child = world.Create("child", &b);
    SceneObject& c = world.Create("c");
    b.Add<Other>();
    AddMark(b, "b1");
    AddMark(child, "child1");
    AddMark(c, "c1");
    const auto expectSame = [&](const std::vector<std::string>& active, const std::string& step) {
        EXPECT_EQ(Walked(world, false), world.FindComponents<Mark>()) << step;
        EXPECT_EQ(Walked(world, true), world.FindComponents<Mark>(true)) << step;
        EXPECT_EQ(Labels(Walked(world, false)), active) << step;
    };
    expectSame({"b1", "child1", "c1"}, "the first walk");

    // Added after the kind's list was made: to an older object, and a second to an object.
    AddMark(a, "a1");
    LateMark& late = b.Add<LateMark>();
    late.label = "b2";
    AddMark(child, "child2");
    expectSame({"a1", "b1", "b2", "child1", "child2", "c1"}, "added later");

    c.SetActive(false);
    expectSame({"a1", "b1", "b2", "child1", "child2"}, "an object hidden");
    c.SetActive(true);
    expectSame({"a1", "b1", "b2", "child1", "child2", "c1"}, "shown again");

    world.Remove(b);
    w.Frames(1);
    expectSame({"a1", "c1"}, "an object and its child removed");

    SceneObject& d = world.Create("d");
    d.Add<Other>();
    AddMark(d, "d1");
    AddMark(a, "a2");
    expectSame({"a1", "a2", "c1", "d1"}, "made after a removal");
}

} // namespace
} // namespace buzz
