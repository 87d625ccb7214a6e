// The settings window: its two pages, and the accessibility switches, which are stored,
// take effect at once and are still set after a restart.
#include "LayoutSight.h"
#include "ScenarioFixture.h"

#include "harness/GameState.h"
#include "platform/Canvas.h"
#include "platform/TextLabel.h"
#include "platform/WorldTextLabel.h"
#include "render/SceneDrawer.h"

#include <set>
#include <string>
#include <vector>

namespace buzz {

// Drives the settings window by tapping the real interface and checks a switch by three witnesses:
// the caption on its button, the stored preference and the collected game state. SetUp leaves each
// test in the running game with the window already open, so a test that needs a fresh opening has
// to close it first. The page checks compare shown and hidden objects, the switch checks go
// through a restart, and the text size is read from the canvases and from the glyphs as drawn.
class SettingsTest : public ScenarioTest {
  protected:
    void SetUp() override {
        Start();
        ASSERT_TRUE(EnterGame());
        session->Advance(7.5); // past the loading panel
        ASSERT_EQ(Tap("UI/MainUI/SettingsButton"), "UI/MainUI/SettingsButton");
    }

    // Checks both directions, since a page laid over the other one would pass a check of the shown
    // names alone. Shown is also false for a path that resolves to nothing, so a misspelt hidden
    // name is noticed only where the same list is expected to show.
    void ExpectPage(const std::vector<std::string>& shown, const std::vector<std::string>& hidden) {
        for (const std::string& name : shown)
            EXPECT_TRUE(Shown("UI/SettingsPanel/" + name)) << name << " should show";
        for (const std::string& name : hidden)
            EXPECT_FALSE(Shown("UI/SettingsPanel/" + name)) << name << " should be hidden";
    }

    // Needs a path whose Label child exists and carries a TextLabel, as both are dereferenced
    // directly.
    std::string Caption(std::string_view path) {
        return At(std::string(path) + "/Label")->Get<TextLabel>()->text;
    }

    // Collects anew on every call, so each expectation sees the state left by the tap before it.
    nlohmann::ordered_json Settings() { return GameState::Collect(GetWorld(), 0.0)["settings"]; }

    const std::vector<std::string> first{"SoundSwitches", "ReducedMotionButton", "LargeTextButton",
                                         "MoreButton"};
    const std::vector<std::string> more{"RateUsButton", "MoreFunButton", "StatisticsRow",
                                        "BackupRow",    "ResetButton",   "BackButton"};
};

TEST_F(SettingsTest, MoreTurnsToTheSecondPageAndTheWindowOpensAgainOnTheFirst) {
    ExpectPage(first, more);
    EXPECT_EQ(Tap("UI/SettingsPanel/MoreButton"), "UI/SettingsPanel/MoreButton");
    ExpectPage(more, first);
    EXPECT_EQ(Tap("UI/SettingsPanel/BackButton"), "UI/SettingsPanel/BackButton");
    ExpectPage(first, more);

    // Leaves the window while its second page is up, so the reopening shows that the page is not
    // remembered.
    Tap("UI/SettingsPanel/MoreButton");
    session->Advance(1.6); // the cross shows again
    EXPECT_EQ(Tap("UI/SettingsPanel/CloseButton"), "UI/SettingsPanel/CloseButton");
    EXPECT_FALSE(Shown("UI/SettingsPanel"));
    Tap("UI/MainUI/SettingsButton");
    ExpectPage(first, more);
}

TEST_F(SettingsTest, EachAccessibilitySwitchIsStoredSaysItsStateAndSurvivesARestart) {
    struct Case {
        const char* path;
        const char* key;
        const char* state;
    };
    // Both switches share one session: the second round starts in the game the first one
    // restarted, with the window still open from its last steps.
    for (const Case c : {Case{"UI/SettingsPanel/ReducedMotionButton", "ReducedMotion", "reducedMotion"},
                         Case{"UI/SettingsPanel/LargeTextButton", "LargeText", "largeText"}}) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(Settings()[c.state], false) << "a fresh game follows the system, which asks for neither";
        // The key has to be absent, not 0, because an absent key is what lets the system's wish
        // decide.
        EXPECT_FALSE(session->App().Preferences().HasKey(c.key));
        EXPECT_NE(Caption(c.path).find("OFF"), std::string::npos);

        EXPECT_EQ(Tap(c.path), c.path);
        EXPECT_EQ(session->App().Preferences().GetInt(c.key), 1);
        EXPECT_EQ(Settings()[c.state], true);
        EXPECT_NE(Caption(c.path).find("ON"), std::string::npos) << "the state is said, not only coloured";

        ASSERT_TRUE(session->Restart());
        ASSERT_TRUE(EnterGame());
        session->Advance(7.5);
        // Read before the window is opened, so the setting must already apply from the start of
        // the game and not from drawing the page.
        EXPECT_EQ(Settings()[c.state], true);
        Tap("UI/MainUI/SettingsButton");
        EXPECT_NE(Caption(c.path).find("ON"), std::string::npos);
        EXPECT_EQ(Tap(c.path), c.path);
        // The default of -1 tells a stored 0 from an absent key: switching off must write the
        // choice, not erase it.
        EXPECT_EQ(session->App().Preferences().GetInt(c.key, -1), 0);
        EXPECT_EQ(Settings()[c.state], false);
    }
}

// A phone that asks for less motion has the switch on until the player says otherwise.
TEST_F(SettingsTest, TheMotionSwitchFollowsTheSystemUntilThePlayerFlipsIt) {
    const std::string path = "UI/SettingsPanel/ReducedMotionButton";
    session->App().SetSystemReducedMotion(true);
    // SetUp opened the window before the system's wish changed, so the caption is judged on a new
    // opening.
    Tap("UI/SettingsPanel/CloseButton");
    session->Advance(1.6);
    Tap("UI/MainUI/SettingsButton");
    EXPECT_EQ(Settings()["reducedMotion"], true);
    EXPECT_NE(Caption(path).find("ON"), std::string::npos);
    EXPECT_EQ(Tap(path), path);
    // The tap inverts what is in effect, not what is stored. With the system asking for less
    // motion and no key yet, the switch is on and goes to 0; inverting an absent key read as 0
    // would give 1.
    EXPECT_EQ(session->App().Preferences().GetInt("ReducedMotion", -1), 0);
    EXPECT_EQ(Settings()["reducedMotion"], false) << "the stored choice wins over the system";
    EXPECT_NE(Caption(path).find("OFF"), std::string::npos);
}

TEST_F(SettingsTest, LargerTextTakesEffectAtOnceOnEveryCanvas) {
    const auto scales = [&] {
        std::vector<float> out;
        for (const Canvas* canvas : GetWorld().FindComponents<Canvas>(true))
            out.push_back(canvas->TextScale());
        return out;
    };
    // Without a canvas the loops below would pass with nothing checked.
    ASSERT_FALSE(scales().empty());
    for (float scale : scales())
        EXPECT_EQ(scale, 1.0f);
    Tap("UI/SettingsPanel/LargeTextButton");
    // 1.25 is exact in a float, so plain equality is enough here.
    for (float scale : scales())
        EXPECT_EQ(scale, 1.25f);
    Tap("UI/SettingsPanel/LargeTextButton");
    for (float scale : scales())
        EXPECT_EQ(scale, 1.0f);
}

// The earning pop-ups over the jar are text a player reads too: the next one after the
// switch is drawn a quarter larger, and the one after switching back at its own size.
TEST_F(SettingsTest, LargerTextEnlargesTheEarningPopUpsOverTheJar) {
    GlyphAtlas atlas;
    ASSERT_TRUE(atlas.Load(BUZZ_FONT_FILE));
    SceneDrawer drawer{atlas};
    DrawList list;
    std::set<uint64_t> seen; // objects by id: a new pop-up may take a gone one's memory
    // Plays until a new pop-up shows and gives the height its glyphs are drawn at.
    const auto nextPopUp = [&]() -> float {
        const WorldTextLabel* fresh = nullptr;
        const bool shown = session->AdvanceUntil(
            [&] {
                // The insert succeeds only for an id not met before. The loop runs on after a find
                // so that every label on screen is marked; stopping early would leave an older
                // pop-up to be taken for a new one after the switch. A label with no text yet is
                // not marked and can still count later.
                for (const WorldTextLabel* text : GetWorld().FindComponents<WorldTextLabel>())
                    if (!text->text.empty() && seen.insert(text->Object().Id()).second) fresh = text;
                return fresh != nullptr;
            },
            90.0);
        // Zero stands for no pop-up in time as well as for one that was not drawn, and the check
        // on the first height keeps it from becoming the divisor.
        if (!shown) return 0.0f;
        drawer.Build(GetWorld(), list);
        for (const SeenWorldText& text : Look(GetWorld(), list, atlas).worldTexts)
            if (text.path == ObjectPath::Of(fresh->Object())) return text.textHeight;
        return 0.0f;
    };
    const float normal = nextPopUp();
    ASSERT_GT(normal, 0.0f);
    Tap("UI/SettingsPanel/LargeTextButton");
    // A ratio keeps the test free of the actual size: for a normal height of 20, anything from
    // 24.4 to 25.6 passes.
    EXPECT_NEAR(nextPopUp() / normal, 1.25f, 0.03f);
    Tap("UI/SettingsPanel/LargeTextButton");
    EXPECT_NEAR(nextPopUp() / normal, 1.0f, 0.03f);
}

} // namespace buzz
