/*
 * Pins down the object model's timing: when hooks run, when showing, hiding and removing take
 * effect, and how scene loads replace objects. Small behaviours write a word into a shared log
 * from their hooks, and the tests step whole frames and compare the log's order or look objects
 * up. Within a frame, start hooks come before frame hooks and those before late ones, while
 * removal finishes at the frame's end. The log is reached through a global pointer that is set for
 * the length of each test.
 */
#include "WorldFixture.h"
#include "platform/Behaviour.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace buzz {
namespace {

using testing::SteppedWorld;

// Points at the running test's log and is null between tests. Hooked and Scripted check it,
// because their hooks may run while no log is there.
std::vector<std::string>* hooks = nullptr;

struct Hooked : Behaviour {
    std::string label;
    Ref<SceneObject> target;
    void Note(const char* what) {
        if (hooks) hooks->push_back(label + "." + what);
    }
    // Records whether target was already set when the hook ran, which shows if a template fills
    // the fields before creation is announced.
    void OnCreate() override { Note(target ? "create+target" : "create"); }
    void OnActivate() override { Note("activate"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override { Note("frame"); }
    void OnDeactivate() override { Note("deactivate"); }
    void OnRemove() override { Note("remove"); }
};

struct Scripted : Behaviour {
    std::string label;
    std::function<void()> onFrame;
    void OnFrame() override {
        if (hooks) hooks->push_back(label);
        if (onFrame) onFrame();
    }
};

struct Manager : Behaviour {
    static Manager* Instance;
    void OnCreate() override { Instance = this; }
    // Clears the pointer if it still names this object, so removing an older manager leaves a
    // newer one in place.
    void OnRemove() override {
        if (Instance == this) Instance = nullptr;
    }
};
Manager* Manager::Instance = nullptr;

struct WorldTest : ::testing::Test {
    SteppedWorld w;
    std::vector<std::string> log;
    void SetUp() override { hooks = &log; }
    // The fixture's members are destroyed in reverse order, log before w. Clearing the pointer
    // first keeps hooks that run while the world is torn down from writing into a destroyed log.
    void TearDown() override { hooks = nullptr; }
};

// The template is a function run afresh for each copy, so each target names the Wing made in the
// same run. The label is set after Add, yet the create entry carries it, so the hooks wait until
// the template has returned.
TEST_F(WorldTest, TemplateCopyFillsFieldsBeforeHooksAndPointsIntoItsOwnHierarchy) {
    Template beeTemplate = [](SceneObject& root) {
        root.name = "Bee";
        SceneObject& wing = root.GetWorld().Create("Wing", &root);
        Hooked& h = root.Add<Hooked>();
        h.label = "bee";
        h.target = &wing;
    };
    SceneObject& a = w.world.Copy(beeTemplate, glm::vec3(1, 2, 3), glm::quat(1, 0, 0, 0));
    SceneObject& b = w.world.Copy(beeTemplate);
    EXPECT_EQ(a.Get<Hooked>()->target.Get(), a.FindChild("Wing"));
    EXPECT_EQ(b.Get<Hooked>()->target.Get(), b.FindChild("Wing"));
    EXPECT_EQ(a.transform.Position(), glm::vec3(1, 2, 3));
    EXPECT_EQ(log, (std::vector<std::string>{"bee.create+target", "bee.activate", "bee.create+target",
                                             "bee.activate"}));
    w.Frames(1);
    // Entries 0 to 3 are the create and activate pairs. Both copies start before either has its
    // frame hook, so the starts take 4 and 5 and the first frame entry is 6.
    EXPECT_EQ(log[4], "bee.start");
    EXPECT_EQ(log[6], "bee.frame");
}

TEST_F(WorldTest, ACopyStartsWithTheTemplatesActiveFlagAndIsCreatedWhenFirstShown) {
    Template hidden = [](SceneObject& root) {
        root.SetActive(false);
        root.Add<Hooked>().label = "panel";
    };
    SceneObject& panel = w.world.Copy(hidden);
    w.Frames(2);
    EXPECT_TRUE(log.empty());
    panel.SetActive(true);
    // No frame is stepped after SetActive, so both hooks run inside that call. Two frames spent
    // hidden left nothing in the log.
    EXPECT_EQ(log, (std::vector<std::string>{"panel.create", "panel.activate"}));
}

// An object's own flag is kept apart from its state in the hierarchy: switching the parent off and
// on leaves Hidden's own flag off, so it stays hidden.
TEST_F(WorldTest, ActivatingAParentShowsOnlyChildrenThatAreThemselvesActive) {
    SceneObject& parent = w.world.Create("Panel");
    SceneObject& shown = w.world.Create("Shown", &parent);
    SceneObject& hidden = w.world.Create("Hidden", &parent);
    hidden.SetActive(false);
    parent.SetActive(false);
    w.world.FlushCreated();
    parent.SetActive(true);
    EXPECT_TRUE(shown.ActiveInHierarchy());
    EXPECT_FALSE(hidden.ActiveInHierarchy());
}

// The frame walks objects in creation order as they are at the moment the walk reaches
// them: one shown ahead of the walk by an earlier hook is reached in the same frame, one
// shown behind it waits for the next, and one hidden or removed ahead of it is passed over.
TEST_F(WorldTest, FrameHooksFollowObjectsShownHiddenAndRemovedDuringTheWalk) {
    std::vector<Scripted*> bees;
    std::vector<SceneObject*> objects;
    // The names are out of alphabetical order on purpose: a walk sorted by name would not begin
    // with e.
    for (const char* name : {"e", "a", "b", "c", "d", "f"}) {
        SceneObject& object = w.world.Create(name);
        Scripted& bee = object.Add<Scripted>();
        bee.label = name;
        bees.push_back(&bee);
        objects.push_back(&object);
    }
    SceneObject &e = *objects[0], &c = *objects[3], &d = *objects[4], &f = *objects[5];
    w.Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"e", "a", "b", "c", "d", "f"}));

    e.SetActive(false);
    c.SetActive(false);
    log.clear();
    w.Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "d", "f"}));

    // While a runs, c and d are both still ahead: c joins this frame and d drops out. While b
    // runs, e is already behind and waits, and f is passed over although its removal is not
    // finished. That leaves a, b, c.
    bees[1]->onFrame = [&] {
        c.SetActive(true);
        d.SetActive(false);
    };
    bees[2]->onFrame = [&] {
        e.SetActive(true);
        w.world.Remove(f);
    };
    log.clear();
    w.Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));

    // Without this, a would hide d again during the next walk and the last expectation would lose
    // its d.
    bees[1]->onFrame = nullptr;
    bees[2]->onFrame = nullptr;
    d.SetActive(true);
    log.clear();
    w.Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"e", "a", "b", "c", "d"}));
}

// Components whose frame hooks do nothing leave the walk once started; the others keep
// each hook they have, through being hidden and shown again.
struct LateOnly : Behaviour {
    void OnLateFrame() override { hooks->push_back("late"); }
};
struct StartOnly : Behaviour {
    void OnStart() override { hooks->push_back("start"); }
};
struct FrameOnly : Behaviour {
    void OnFrame() override { hooks->push_back("frame"); }
};

TEST_F(WorldTest, EachComponentKeepsTheFrameHooksItHas) {
    SceneObject& object = w.world.Create("Mixed");
    object.Add<StartOnly>();
    object.Add<LateOnly>();
    object.Add<FrameOnly>();
    StartOnly& later = object.Add<StartOnly>();
    later.enabled = false;
    w.Frames(2);
    // LateOnly was added before FrameOnly, yet frame precedes late: each phase covers all
    // components before the next begins. The disabled StartOnly adds no entry.
    EXPECT_EQ(log, (std::vector<std::string>{"start", "frame", "late", "frame", "late"}));
    later.enabled = true;
    log.clear();
    w.Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "frame", "late"}))
        << "a component enabled later starts then";
    object.SetActive(false);
    w.Frames(1);
    object.SetActive(true);
    log.clear();
    w.Frames(2);
    // Hiding and showing again does not repeat start; a component starts once.
    EXPECT_EQ(log, (std::vector<std::string>{"frame", "late", "frame", "late"}));
}

// Once every live component has started, the frames that follow still start what comes
// later: one made by a hook, one made hidden and shown after, one enabled after.
TEST_F(WorldTest, WhatComesAfterEveryComponentStartedStillStartsTheFrameAfter) {
    SceneObject& maker = w.world.Create("Maker");
    Scripted& script = maker.Add<Scripted>();
    script.label = "maker";
    w.Frames(5);
    // The maker writes its own label every frame, so the size of the log says nothing about
    // starts. The log is not cleared again, so the counts add up over the test: 0, 1, 2, 3.
    const auto starts = [this] { return std::count(log.begin(), log.end(), std::string("start")); };
    log.clear();
    script.onFrame = [&] {
        w.world.Create("Made").Add<StartOnly>();
        script.onFrame = nullptr;
    };
    w.Frames(1);
    EXPECT_EQ(starts(), 0) << "made during the frame: it starts the next one";
    w.Frames(1);
    EXPECT_EQ(starts(), 1) << "made by a hook";
    SceneObject& hidden = w.world.Create("Hidden");
    hidden.Add<StartOnly>();
    hidden.SetActive(false);
    StartOnly& disabled = w.world.Create("Disabled").Add<StartOnly>();
    disabled.enabled = false;
    // Neither the hidden nor the disabled component may start here, and these frames also let the
    // world settle before each is switched on.
    w.Frames(5);
    EXPECT_EQ(starts(), 1);
    hidden.SetActive(true);
    w.Frames(1);
    EXPECT_EQ(starts(), 2) << "shown after the others started";
    w.Frames(3);
    disabled.enabled = true;
    w.Frames(1);
    EXPECT_EQ(starts(), 3) << "enabled after the others started";
}

TEST_F(WorldTest, RemovalTakesEffectAtTheEndOfTheFrameAndAfterADelay) {
    SceneObject& now = w.world.Create("Now");
    now.Add<Hooked>().label = "now";
    SceneObject& later = w.world.Create("Later");
    w.world.FlushCreated();
    w.world.Remove(now);
    // At 60 frames a second a delay of 1.0 is 60 frames: after 1 + 58 = 59 the object is still
    // found, and the 60th takes it out.
    w.world.Remove(later, 1.0);
    EXPECT_EQ(w.world.Find("Now"), nullptr) << "a removed object is no longer found";
    EXPECT_EQ(w.world.ObjectCount(), 2u) << "still there until the frame ends";
    w.Frames(1);
    EXPECT_EQ(w.world.ObjectCount(), 1u);
    EXPECT_EQ(log.back(), "now.remove");
    w.Frames(58);
    EXPECT_NE(w.world.Find("Later"), nullptr);
    w.Frames(1);
    EXPECT_EQ(w.world.Find("Later"), nullptr);
}

TEST_F(WorldTest, TagLookupFindsActiveObjectsInCreationOrder) {
    std::vector<SceneObject*> made;
    for (const char* name : {"c", "a", "b", "d"}) {
        SceneObject& o = w.world.Create(name);
        o.tag = "Bee";
        made.push_back(&o);
    }
    made[3]->SetActive(false);
    w.world.Remove(*made[1]);
    // The removed a and the inactive d are left out without a frame being stepped. The result is c
    // then b, so creation order decides and not the name.
    EXPECT_EQ(w.world.FindAllWithTag("Bee"), (std::vector<SceneObject*>{made[0], made[2]}));
    EXPECT_EQ(w.world.FindWithTag("Bee"), made[0]);
}

TEST_F(WorldTest, SceneLoadKeepsMarkedObjectsAndClearsManagerInstances) {
    w.world.RegisterScene("GamePlay", [](World& world) { world.Create("Manager").Add<Manager>(); });
    w.world.RegisterScene("Other", [](World& world) { world.Create("Thing"); });
    SceneObject& music = w.world.Create("Music");
    music.KeepAcrossLoads();
    w.world.LoadScene("GamePlay");
    // The tests look at the new scene after a frame has been stepped, not straight after
    // LoadScene.
    w.Frames(1);
    ASSERT_NE(Manager::Instance, nullptr);
    w.world.LoadScene("Other");
    w.Frames(1);
    // The static pointer would outlive its object if the scene change skipped OnRemove, since that
    // hook is what resets it.
    EXPECT_EQ(Manager::Instance, nullptr);
    EXPECT_EQ(w.world.ActiveSceneName(), "Other");
    EXPECT_NE(w.world.Find("Music"), nullptr);
    EXPECT_NE(w.world.Find("Thing"), nullptr);
    EXPECT_EQ(w.world.Find("Manager"), nullptr);
}

struct RemovesPartner : Behaviour {
    Ref<SceneObject> partner;
    void OnRemove() override {
        if (SceneObject* other = partner.Get()) other->GetWorld().Remove(*other);
    }
};

// First and Second name each other, so clearing either one asks for the other's removal while the
// scene is already being cleared. A final count of 1 shows that both went and that Next was kept.
TEST_F(WorldTest, AHookThatRemovesAnotherOutgoingObjectDuringASceneChangeIsSafe) {
    w.world.RegisterScene("A", [](World& world) {
        SceneObject& first = world.Create("First");
        SceneObject& second = world.Create("Second");
        first.Add<RemovesPartner>().partner = &second;
        second.Add<RemovesPartner>().partner = &first;
    });
    w.world.RegisterScene("B", [](World& world) { world.Create("Next"); });
    w.world.LoadScene("A");
    w.Frames(1);
    w.world.LoadScene("B");
    w.Frames(2);
    EXPECT_EQ(w.world.ObjectCount(), 1u);
    EXPECT_NE(w.world.Find("Next"), nullptr);
}

TEST_F(WorldTest, BackgroundLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    w.world.RegisterScene("GamePlay", [](World& world) { world.Create("Apiary"); });
    auto load = w.world.LoadSceneInBackground("GamePlay");
    // Set before the first frame, so the load cannot complete ahead of the hold. The scene's
    // function has not run while progress stands at 0.9, as Apiary is not found.
    load->allowActivation = false;
    w.Frames(30);
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_FALSE(load->isDone);
    EXPECT_EQ(w.world.Find("Apiary"), nullptr);
    load->allowActivation = true;
    w.Frames(1);
    EXPECT_TRUE(load->isDone);
    EXPECT_FLOAT_EQ(load->progress, 1.0f);
    EXPECT_NE(w.world.Find("Apiary"), nullptr);
}

// The child's place is 10 + 2 * 1 = 12. Moving it to the world's origin solves the same sum
// backwards: (0 - 10) / 2 = -5.
TEST_F(WorldTest, WorldPlacementFollowsTheParent) {
    SceneObject& parent = w.world.Create("Parent");
    parent.transform.SetLocalPosition({10, 0, 0});
    parent.transform.SetLocalScale(glm::vec3(2.0f));
    SceneObject& child = w.world.Create("Child", &parent);
    child.transform.SetLocalPosition({1, 0, 0});
    EXPECT_EQ(child.transform.Position(), glm::vec3(12, 0, 0));
    child.transform.SetPosition({0, 0, 0});
    EXPECT_EQ(child.transform.LocalPosition(), glm::vec3(-5, 0, 0));
    // The child now stands at the world's origin, so a target at (0, 0, 5) lies straight along z.
    // Measuring from its local position of -5 would give a slanted direction.
    child.transform.LookAt({0, 0, 5});
    EXPECT_NEAR(child.transform.Forward().z, 1.0f, 1e-5f);
    EXPECT_EQ(w.world.Find("Parent/Child"), &child);
}

} // namespace
} // namespace buzz
