// No control of the game screen does nothing: every panel a player can open is opened, and
// every control there that is shown, can be used and takes a tap at its centre is tapped.
// A tap must change the game's state (money, levels, buttons, panels, an ad started, ...)
// or open a web page. A new panel joins the list below, or the coverage check fails.
#include "ScenarioFixture.h"

#include "harness/GameState.h"
#include "money/Preferences.h"
#include "money/SaveLoad.h"
#include "platform/Application.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/UiEvents.h"
#include "platform/UiRect.h"
#include "platform/UrlOpener.h"
#include "progression/CurrencyManager.h"
#include "progression/EXPLevelScript.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace buzz {

namespace {

// What a player can see change, with the clock left out.
nlohmann::ordered_json Seen(World& world) {
    nlohmann::ordered_json state = GameState::Collect(world, 0.0);
    // Every tap clicks; what counts is what the tap changed besides.
    state.erase("sounds");
    state["stats"].erase("timePlayed");
    const auto* urls = dynamic_cast<const RecordingUrlOpener*>(&Application::Current()->Urls());
    state["opened"] = urls ? urls->Opened().size() : 0;
    return state;
}

bool EndsWith(const std::string& text, std::string_view tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

} // namespace

class NoDeadControlTest : public ScenarioTest {
  protected:
    struct Setup {
        /// The panel this setup opens ("" for the game screen itself).
        std::string panel;
        std::function<void(NoDeadControlTest&)> open;
    };

    // Taps each control in turn, every one of them found and taken.
    void TapEach(const std::vector<const char*>& paths) {
        for (const char* path : paths)
            EXPECT_EQ(Tap(path), path);
    }

    // Enough money and cash that every purchase can be made, and a rewarded and an
    // interstitial ad loaded.
    void Begin(const Setup& setup) {
        session.reset(); // one application at a time
        Start();
        ASSERT_TRUE(EnterGame());
        session->Advance(7.5); // the loading panel has closed, the ads have loaded
        CurrencyManager::Instance->AddMoney("1000000000");
        Record().Cash = "1000";
        CurrencyManager::Instance->ShowCurrency();
        CurrencyManager::Instance->CheckBtnStatus();
        if (setup.open) setup.open(*this);
        session->Advance(1.6); // the closing crosses come back
        if (!setup.panel.empty()) {
            ASSERT_TRUE(Shown(setup.panel)) << setup.panel;
        }
    }

    // Whether a tap at the centre of `control` reaches it, and not a panel over it.
    bool TakesItsOwnTap(SceneObject& control) {
        const ScreenRect rect = *UiRect::RectOf(control);
        SceneObject* hit = GetWorld().System<UiEvents>().ControlAt(rect.Center());
        // A tap on a button's label reaches the button.
        while (hit && !hit->Get<Button>())
            hit = hit->Parent();
        return hit == &control;
    }

    // The controls a tap at their centre reaches, under `root`.
    std::vector<std::string> Reachable(const std::string& root) {
        std::vector<std::string> paths;
        for (Button* button : GetWorld().FindComponents<Button>()) {
            SceneObject& object = button->Object();
            const std::string path = ObjectPath::Of(object);
            if (!object.ActiveInHierarchy() || !button->interactable) continue;
            if (!root.empty() && path.rfind(root + "/", 0) != 0) continue;
            if (!TakesItsOwnTap(object)) continue;
            paths.push_back(path);
        }
        return paths;
    }

    static std::vector<Setup> Setups() {
        auto taps = [](std::initializer_list<const char*> paths) {
            return [all = std::vector<const char*>(paths)](NoDeadControlTest& t) { t.TapEach(all); };
        };
        return {
            {"", nullptr},
            {"UI/ModeSelectScreen", taps({"UI/MainUI/ModesButton"})},
            {"UI/SettingsPanel", taps({"UI/MainUI/SettingsButton"})},
            // The settings' More page.
            {"UI/SettingsPanel", taps({"UI/MainUI/SettingsButton", "UI/SettingsPanel/MoreButton"})},
            {"UI/StatisticsPanel", taps({"UI/MainUI/SettingsButton", "UI/SettingsPanel/MoreButton",
                                         "UI/SettingsPanel/StatisticsRow/StatisticsButton"})},
            {"UI/SettingsPanel/ResetConfirm", taps({"UI/MainUI/SettingsButton", "UI/SettingsPanel/MoreButton",
                                                    "UI/SettingsPanel/ResetButton"})},
            // The backup window with what an export says, and with an imported code asking.
            {"UI/BackupPanel", taps({"UI/MainUI/SettingsButton", "UI/SettingsPanel/MoreButton",
                                     "UI/SettingsPanel/BackupRow/ExportButton"})},
            {"UI/BackupPanel",
             [](NoDeadControlTest& t) {
                 t.TapEach({"UI/MainUI/SettingsButton", "UI/SettingsPanel/MoreButton",
                            "UI/SettingsPanel/BackupRow/ExportButton", "UI/BackupPanel/OkButton",
                            "UI/SettingsPanel/BackupRow/ImportButton"});
                 EXPECT_TRUE(t.Shown("UI/BackupPanel/YesButton"));
             }},
            {"UI/TutorialPanel",
             [](NoDeadControlTest& t) {
                 // A first start, the loading panel gone.
                 t.tutorialDone = false;
                 t.session.reset();
                 t.Start();
                 t.tutorialDone = true;
                 ASSERT_TRUE(t.EnterGame());
                 t.session->Advance(7.5);
             }},
            {"UI/StorePanel", taps({"UI/MainUI/TopBar/StoreButton"})},
            {"UI/CoinMultiplierPanel", taps({"UI/MainUI/BoostButton"})},
            {"UI/SpeedStorePanel", taps({"UI/MainUI/SpeedStoreButton"})},
            {"UI/SpeedStoreMessagePanel",
             [](NoDeadControlTest& t) {
                 Record().Cash = "0";
                 t.TapEach({"UI/MainUI/SpeedStoreButton", "UI/SpeedStorePanel/Offer0/BuyButton"});
             }},
            {"UI/StoreMessagePanel",
             [](NoDeadControlTest& t) {
                 Record().Cash = "0";
                 t.TapEach({"UI/MainUI/TopBar/StoreButton", "UI/StorePanel/Pack0/BuyButton"});
             }},
            {"UI/LevelUpPanel",
             [](NoDeadControlTest& t) {
                 Prefs().SetExpPoint(EXPLevelScript::Instance->StatExpPoint * Prefs().ExpLevel());
                 EXPLevelScript::Instance->CalculateExpPointFunction(0);
                 t.TapEach({"UI/MainUI/TopBar/CollectButton"});
             }},
            // The extra bee is tapped in the apiary; its offer is what it opens.
            {"UI/ExtraBeePanel", [](NoDeadControlTest&) { CurrencyManager::Instance->ExtraBeeFunction(); }},
            {"UI/NextModePanel", [](NoDeadControlTest&) { CurrencyManager::Instance->NextModeFunction(); }},
            {"UI/WheelPanel",
             [](NoDeadControlTest& t) {
                 CurrencyManager::Instance->SpinWheelWatchAdFunction();
                 t.TapEach({"UI/MainUI/SpinWheelButton"});
             }},
            {"UI/WheelPrizePanel",
             [](NoDeadControlTest& t) {
                 CurrencyManager::Instance->SpinWheelWatchAdFunction();
                 t.TapEach({"UI/MainUI/SpinWheelButton", "UI/WheelPanel/SpinButton"});
                 t.session->Advance(6.0); // the wheel comes to rest
             }},
            // The earnings of the time away are offered at the first start after three hours.
            {"UI/OfflineRewardPanel",
             [](NoDeadControlTest& t) {
                 SaveLoad::SaveProgress();
                 ASSERT_TRUE(t.session->Restart(3 * 3600.0));
                 ASSERT_TRUE(t.EnterGame());
                 t.session->Advance(7.5);
             }},
            {"UI/AdScreen",
             [](NoDeadControlTest& t) {
                 t.TapEach({"UI/MainUI/UpgradePanel/Plant/WatchAdButton"});
                 t.session->Advance(6.0); // the countdown ends
             }},
        };
    }
};

TEST_F(NoDeadControlTest, EveryReachableControlChangesSomethingWhenTapped) {
    for (const Setup& setup : Setups()) {
        SCOPED_TRACE(setup.panel.empty() ? "the game screen" : setup.panel);
        Begin(setup);
        const std::vector<std::string> controls = Reachable(setup.panel);
        EXPECT_FALSE(controls.empty());
        for (size_t i = 0; i < controls.size(); ++i) {
            // Each control in the state its panel opens with.
            if (i > 0) Begin(setup);
            const std::string& path = controls[i];
            const nlohmann::ordered_json before = Seen(GetWorld());
            EXPECT_EQ(Tap(path), path);
            nlohmann::ordered_json after = Seen(GetWorld());
            // A scene change or a closing ad takes effect at the frame's end.
            if (after == before) {
                session->StepFrames(1);
                after = Seen(GetWorld());
                after["money"] = before["money"];
                after["stats"] = before["stats"];
            }
            EXPECT_TRUE(after != before) << path << " changed nothing";
        }
    }
}

// Every panel a player can open that holds controls is among the setups above.
TEST_F(NoDeadControlTest, EveryPanelWithControlsIsOpenedAbove) {
    Start();
    ASSERT_TRUE(EnterGame());
    std::set<std::string> covered;
    for (const Setup& setup : Setups())
        covered.insert(setup.panel);
    for (Canvas* canvas : GetWorld().FindComponents<Canvas>())
        for (Transform* child : canvas->GetTransform().Children()) {
            const std::string path = ObjectPath::Of(child->Object());
            if (!EndsWith(path, "Panel") && !EndsWith(path, "Screen")) continue;
            bool controls = false;
            for (Button* button : GetWorld().FindComponents<Button>(true))
                controls = controls || ObjectPath::Of(button->Object()).rfind(path + "/", 0) == 0;
            if (controls) {
                EXPECT_TRUE(covered.count(path)) << path << " is never opened by the test";
            }
        }
}

} // namespace buzz
