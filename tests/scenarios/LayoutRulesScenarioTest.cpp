// Every control a finger can reach is big enough for a thumb, clear of its neighbours
// and inside its panel and the screen, and every label nothing covers is drawn large
// enough to read, in a colour that stands out from what lies under it: on the smallest
// phone, a tall phone and a desktop window, in the game's states and with each panel open.
#include "LayoutSight.h"
#include "ScenarioFixture.h"

#include "platform/BackupExchange.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/EdgeInsets.h"
#include "platform/Image.h"
#include "platform/SceneObject.h"
#include "platform/TextLabel.h"
#include "platform/UiRect.h"
#include "platform/WorldTextLabel.h"
#include "progression/BackupManager.h"
#include "progression/CurrencyManager.h"
#include "progression/EXPLevelScript.h"
#include "render/SceneDrawer.h"
#include "services/AdServiceManager.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace buzz {

namespace {

constexpr float Thumb = 44.0f, Spacing = 8.0f, SmallestText = 12.0f, NumberText = 16.0f,
                ReadableContrast = 4.5f;

// Labels of the numbers a player plays for: money earned and held, cash, prices and the
// goal's counts.
bool ShowsANumberThatMatters(const std::string& path) {
    const auto endsWith = [&](std::string_view tail) {
        return path.size() >= tail.size() && path.compare(path.size() - tail.size(), tail.size(), tail) == 0;
    };
    for (std::string_view tail : {"PopUps/CoinText", "TopBar/Money", "TopBar/Cash", "/Price", "Goal/Bees",
                                  "Goal/Level", "Goal/Hives", "CashRequired/Text"})
        if (endsWith(tail)) return true;
    return false;
}

bool IsSideButton(const std::string& path) {
    for (std::string_view button : {"ModesButton", "BoostButton", "SettingsButton", "SpinWheelWatchAdButton",
                                    "SpinWheelButton", "SpeedStoreButton"})
        if (path == "UI/MainUI/" + std::string(button)) return true;
    return false;
}

// Panels are what a tap can open: blocking pictures that are not buttons themselves.
bool IsPanel(const SceneObject& object) {
    const Image* image = object.Get<Image>();
    return image && image->raycastTarget && !object.Get<Button>();
}

bool UnderInterface(const SceneObject& object) {
    for (const SceneObject* at = &object; at; at = at->Parent())
        if (at->Get<Canvas>()) return true;
    return false;
}

} // namespace

// A screen in CSS pixels, with what a notch and a home bar hide of it.
struct Screen {
    glm::ivec2 size;
    EdgeInsets hidden;
    /// With the larger-text setting on.
    bool largeText = false;
};

class LayoutRulesTest : public ScenarioTest, public ::testing::WithParamInterface<Screen> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(atlas.Load(BUZZ_FONT_FILE));
        screenSize = GetParam().size;
        Start();
        if (GetParam().largeText) session->App().Preferences().SetInt("LargeText", 1);
        ASSERT_TRUE(EnterGame());
        GetWorld().GetInput().safeArea = GetParam().hidden;
        session->Advance(7.5); // past the loading panel and the mode buttons' build
    }

    void Check(const std::string& state) {
        SCOPED_TRACE(state);
        drawer.Build(GetWorld(), list);
        const LayoutSight sight = Look(GetWorld(), list, atlas);
        EXPECT_FALSE(sight.controls.empty() && sight.labels.empty()) << "nothing to see";
        for (size_t i = 0; i < sight.controls.size(); ++i) {
            const SeenControl& control = sight.controls[i];
            const glm::vec2 size = control.rect.Size();
            EXPECT_GE(std::min(size.x, size.y), Thumb - 0.01f)
                << control.path << " is " << size.x << " x " << size.y;
            EXPECT_TRUE(Inside(control.rect, sight.screen)) << control.path << " leaves the screen";
            EXPECT_TRUE(Inside(control.rect, control.container)) << control.path << " leaves its panel";
            for (size_t j = i + 1; j < sight.controls.size(); ++j)
                EXPECT_GE(Gap(control.rect, sight.controls[j].rect), Spacing - 0.01f)
                    << control.path << " and " << sight.controls[j].path;
        }
        // The buttons at either side stand clear of every label but their own captions: the
        // boosters' countdowns under them, the goal's counts and the top bar's.
        for (const SeenControl& control : sight.controls) {
            if (!IsSideButton(control.path)) continue;
            for (const SeenLabel& label : sight.labels) {
                if (label.path.rfind(control.path + "/", 0) == 0) continue;
                EXPECT_GE(Gap(control.rect, label.rect), 0.0f) << control.path << " and " << label.path;
            }
        }
        for (const SeenWorldText& text : sight.worldTexts) {
            const float least = ShowsANumberThatMatters(text.path) ? NumberText : SmallestText;
            EXPECT_GE(text.textHeight, least - 0.01f) << text.path << " \"" << text.text << "\"";
        }
        for (const SeenLabel& label : sight.labels) {
            const float least = ShowsANumberThatMatters(label.path) ? NumberText : SmallestText;
            EXPECT_GE(label.textHeight, least - 0.01f) << label.path << " \"" << label.label->text << "\"";
            // A dimmed control's caption fades with it, as an inactive control may.
            if (!label.dimmed) {
                EXPECT_GE(Contrast(label.text, label.under), ReadableContrast)
                    << label.path << " \"" << label.label->text << "\" on " << label.under.x << " "
                    << label.under.y << " " << label.under.z;
            }
        }
    }

    // Opens every panel of the interface in turn, the panels it sits in with it.
    void CheckEveryPanel() {
        std::vector<SceneObject*> panels;
        for (Image* image : GetWorld().FindComponents<Image>(true))
            if (!image->Object().ActiveSelf() && IsPanel(image->Object()) && UnderInterface(image->Object()))
                panels.push_back(&image->Object());
        ASSERT_FALSE(panels.empty());
        for (SceneObject* panel : panels) {
            std::vector<SceneObject*> opened;
            for (SceneObject* at = panel; at; at = at->Parent())
                if (!at->ActiveSelf()) opened.push_back(at);
            for (SceneObject* object : opened)
                object->SetActive(true);
            session->StepFrames(1); // lets the panel's layouts run
            Check(ObjectPath::Of(*panel) + " open");
            for (SceneObject* object : opened)
                object->SetActive(false);
        }
    }

    GlyphAtlas atlas;
    SceneDrawer drawer{atlas};
    DrawList list;
};

TEST_P(LayoutRulesTest, EveryControlAndLabelInTheGamesStates) {
    const std::vector<std::pair<std::string, std::function<void()>>> states = {
        {"a fresh game", [] {}},
        {"the backup window saying where the export went",
         [this] {
             Tap("UI/MainUI/SettingsButton");
             Tap("UI/SettingsPanel/MoreButton");
             Tap("UI/SettingsPanel/BackupRow/ExportButton");
             // The window alone: this sight takes white text over the settings' white
             // captions for theirs, which the window's shade covers.
             At("UI/SettingsPanel")->SetActive(false);
         }},
        {"the backup window asking about an import from a long path",
         [this] {
             Tap("UI/BackupPanel/OkButton");
             std::string note;
             const std::optional<std::string> code = Application::Current()->Backups().Import(note);
             ASSERT_TRUE(code) << note;
             BackupManager::Instance->Offer(
                 *code,
                 "/home/a-player-with-a-long-name/.local/share/buzzwork-game-data/buzzwork-backup.txt");
             EXPECT_TRUE(Shown("UI/BackupPanel/YesButton"));
         }},
        {"the backup window refusing a code",
         [this] {
             Tap("UI/BackupPanel/NoButton");
             BackupManager::Instance->Offer("BUZZWORK-BACKUP-1:damaged",
                                            "a long path/of/folders/buzzwork-backup.txt");
         }},
        {"the backup window closed", [this] { Tap("UI/BackupPanel/OkButton"); }},
        {"a rewarded ad on screen", [] { AdServiceManager::Instance()->ShowRewarded(); }},
        {"the ad's countdown over",
         [this] {
             EXPECT_TRUE(Shown("UI/AdScreen/SkipButton"));
             session->Advance(5.0);
         }},
        {"the ad closed",
         [this] {
             EXPECT_TRUE(Shown("UI/AdScreen/CloseButton"));
             Tap("UI/AdScreen/CloseButton");
         }},
        {"the answer to a tap on a dimmed button",
         [this] {
             Tap("UI/MainUI/UpgradePanel/Speed/BuyButton");
             session->StepFrames(1);
             EXPECT_TRUE(Shown("UI/MainUI/UpgradePanel/Speed/Feedback"));
         }},
        {"money for every upgrade", [] { CurrencyManager::Instance->AddMoney("1000000000000"); }},
        {"every upgrade at its cap",
         [] {
             CurrencyManager& panel = *CurrencyManager::Instance;
             const EachModeDetailClass& caps = panel.ModeRequirement.at(ProcessManager::CurrentMode);
             Preferences prefs = Prefs();
             prefs.SetSpeedLevel(caps.SpeedMaxLevel);
             prefs.SetEarningLevel(caps.EarningMaxLevel);
             prefs.SetPlantLevel(18);
             prefs.SetFlowerLevel(54);
             panel.ShowSpeed();
             panel.ShowEarnCount();
             panel.ShowPlant();
             panel.ShowFlower();
         }},
        {"an earning pop-up",
         [this] {
             const auto popUp = [this] {
                 for (const WorldTextLabel* text : GetWorld().FindComponents<WorldTextLabel>())
                     if (!text->text.empty()) return true;
                 return false;
             };
             EXPECT_TRUE(session->AdvanceUntil(popUp, 90.0));
         }},
        {"the boosters' countdowns and the power-up buttons showing",
         [this] {
             for (const char* path :
                  {"UI/MainUI/X2Timer", "UI/MainUI/X3Timer", "UI/MainUI/MenuBoostTimer", "UI/MainUI/PowerUp0",
                   "UI/MainUI/PowerUp1", "UI/MainUI/PowerUp2", "UI/MainUI/PowerUp3"})
                 At(path)->SetActive(true);
         }},
        {"the speed and honey boosters' countdowns showing",
         [this] {
             for (const char* path :
                  {"UI/MainUI/SpeedStoreTimer", "UI/MainUI/SuperBeeTimer", "UI/MainUI/HoneyTimer"})
                 At(path)->SetActive(true);
         }},
        {"the spin wheel ready", [] { CurrencyManager::Instance->SpinWheelWatchAdFunction(); }},
        {"a level-up to collect", [] { EXPLevelScript::Instance->CalculateExpPointFunction(1000); }},
        {"the level-up collected", [this] { Tap("UI/MainUI/TopBar/CollectButton"); }},
        {"the apiaries",
         [this] {
             Tap("UI/LevelUpPanel/CollectButton");
             session->Advance(2.0);
             Tap("UI/MainUI/ModesButton");
         }},
        {"the answer to a tap on a locked apiary",
         [this] {
             Tap("UI/ModeSelectScreen/Content/ModeButton[1]");
             session->StepFrames(1);
             EXPECT_TRUE(Shown("UI/ModeSelectScreen/Content/ModeButton[1]/Feedback"));
         }},
    };
    for (const auto& [name, reach] : states) {
        reach();
        session->StepFrames(2);
        Check(name);
    }
}

TEST_P(LayoutRulesTest, EveryControlAndLabelWithEachPanelOpen) {
    CheckEveryPanel();
}

// The hint that a plant or a flower can be bought: on screen in full, touching the two
// buttons that buy them, and saying so in words.
TEST_P(LayoutRulesTest, TheGrowHintSitsOnScreenAgainstThePlantAndFlowerButtons) {
    CurrencyManager::Instance->AddMoney("1000000000000");
    session->StepFrames(2);
    ASSERT_TRUE(Shown("UI/MainUI/UpgradePanel/ShakeImage"));
    const ScreenRect hint = UiRect::RectOf(*At("UI/MainUI/UpgradePanel/ShakeImage")).value();
    const ScreenRect screen{glm::vec2(0.0f), glm::vec2(GetParam().size)};
    EXPECT_TRUE(Inside(hint, screen));
    EXPECT_TRUE(Inside(hint, UiRect::RectOf(*At("UI/MainUI/UpgradePanel")).value()));
    for (const char* button :
         {"UI/MainUI/UpgradePanel/Plant/MainButton", "UI/MainUI/UpgradePanel/Flower/MainButton"})
        EXPECT_LT(Gap(hint, UiRect::RectOf(*At(button)).value()), 0.0f) << button;
    SceneObject* words = At("UI/MainUI/UpgradePanel/ShakeImage/Text");
    ASSERT_NE(words, nullptr);
    EXPECT_FALSE(words->Get<TextLabel>()->text.empty());
}

// The apiary is framed in the room the interface leaves it: over a minute of play, with
// the queens drifting in their boxes, nothing of it is drawn under the top bar, the goal,
// the buttons at either side or the upgrade rows.
TEST_P(LayoutRulesTest, TheApiaryStaysClearOfTheInterfaceAroundIt) {
    const std::vector<std::string> around = {"UI/MainUI/TopBar",           "UI/MainUI/Goal",
                                             "UI/MainUI/ModesButton",      "UI/MainUI/BoostButton",
                                             "UI/MainUI/SettingsButton",   "UI/MainUI/SpinWheelWatchAdButton",
                                             "UI/MainUI/SpeedStoreButton", "UI/MainUI/UpgradePanel"};
    const auto isApiary = [](const std::string& path) {
        return path.rfind("Apiary/", 0) == 0 && path.rfind("Apiary/Background", 0) != 0 &&
               path.find("/Scenery") == std::string::npos;
    };
    std::set<std::string> reported;
    for (int second = 0; second < 60; ++second) {
        session->Advance(1.0);
        drawer.Build(GetWorld(), list);
        for (const std::string& piece : around) {
            const ScreenRect rect = UiRect::RectOf(*At(piece)).value();
            for (const DrawItem& item : list.items) {
                if (item.kind != DrawKind::WorldShape || !item.source) continue;
                const std::string path = ObjectPath::Of(*item.source);
                if (isApiary(path) && Gap(rect, item.rect) < 0.0f && reported.insert(piece + path).second)
                    ADD_FAILURE() << path << " is drawn under " << piece << " after " << second + 1
                                  << " s, by " << -Gap(rect, item.rect) << " px";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, LayoutRulesTest,
                         ::testing::Values(Screen{{360, 640}, {}}, Screen{{390, 844}, {}},
                                           Screen{{1280, 720}, {}},
                                           Screen{{390, 844}, {.top = 47.0f, .bottom = 34.0f}}),
                         [](const ::testing::TestParamInfo<Screen>& screen) {
                             const glm::ivec2 size = screen.param.size;
                             const bool notched = screen.param.hidden != EdgeInsets{};
                             return std::to_string(size.x) + "x" + std::to_string(size.y) +
                                    (notched ? "Notched" : "") + (screen.param.largeText ? "LargeText" : "");
                         });

// Larger text keeps the layout on the smallest phone and on a tall one of many pixels.
INSTANTIATE_TEST_SUITE_P(LargeText, LayoutRulesTest,
                         ::testing::Values(Screen{{360, 640}, {}, true}, Screen{{1080, 2400}, {}, true}),
                         [](const ::testing::TestParamInfo<Screen>& screen) {
                             return std::to_string(screen.param.size.x) + "x" +
                                    std::to_string(screen.param.size.y);
                         });

// In a window wider than a phone the top bar, the goal and the upgrade panel stand in a
// phone-wide column in its middle, from its top to its bottom.
TEST_F(ScenarioTest, WideWindowsShowTheInterfaceAsACentredPhoneColumn) {
    for (const glm::ivec2 size : {glm::ivec2(1280, 720), glm::ivec2(1920, 1080)}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        session.reset();
        screenSize = size;
        Start();
        ASSERT_TRUE(EnterGame());
        session->Advance(7.5);
        const glm::vec2 window(size);
        for (const char* part : {"UI/MainUI/TopBar", "UI/MainUI/Goal", "UI/MainUI/UpgradePanel"}) {
            const ScreenRect rect = UiRect::RectOf(*At(part)).value();
            EXPECT_NEAR(rect.Center().x, window.x * 0.5f, 0.5f) << part;
            EXPECT_LE(rect.Size().x, 610.0f) << part;
            EXPECT_LE(rect.Size().x, window.y * 9.0f / 16.0f + 0.5f) << part << " is wider than a phone";
        }
        EXPECT_NEAR(UiRect::RectOf(*At("UI/MainUI/TopBar"))->max.y, window.y, 0.5f);
        EXPECT_NEAR(UiRect::RectOf(*At("UI/MainUI/UpgradePanel"))->min.y, 0.0f, 0.5f);
    }
}

} // namespace buzz
