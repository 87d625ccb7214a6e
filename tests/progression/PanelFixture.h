// A game scene cut down to the upgrade panel: the money owner, the price sheet, an apiary
// manager with hive points per mode, the effect table and a CurrencyManager whose labels,
// buttons and panels are made here, the upgrade rows wired from the panel's own table. Memory storage,
// stepped at 60 frames a second.
#pragma once
#include "apiary/ParticleClassScript.h"
#include "apiary/ProcessManager.h"
#include "money/CurrencyData.h"
#include "money/CurrencyGetExcelDataScript.h"
#include "money/CurrencyManagerScript.h"
#include "money/Preferences.h"
#include "money/SaveLoad.h"
#include "platform/Animator.h"
#include "platform/Application.h"
#include "platform/Body.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/TextLabel.h"
#include "progression/CurrencyManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace buzz::testing {

// Earning 1500, speed 1000, hiring 2000, timeslap 7 s, plant 3000, flower 800.
inline constexpr const char* PanelSheet = "id,earning,a,speed,b,hiring,c,d,e,timeslap,f,g,plant,flower\n"
                                          "1,1500,0,1000,0,2000,0,0,0,7,0,0,3000,800\n";

// Base of the panel tests. A test first writes stored values and, if needed, changes hivesPerMode,
// requirements or sheet, then calls Build for the first frame alone or Start to go past the start
// sequence. Until then manager and apiary are null, so SetMoney and anything else that uses them
// must wait.
class PanelTest : public ::testing::Test {
  protected:
    // Static, because it is called to construct app, the first member, before the rest of the
    // fixture exists.
    static ApplicationSettings Memory() {
        ApplicationSettings settings;
        settings.memoryStorage = true;
        return settings;
    }

    // Declared first on purpose: world and store are references into it, and members are destroyed
    // in reverse order, so it outlives the others.
    Application app{Memory()};
    LogCapture log;
    World& world = app.GetWorld();
    PreferenceStore& store = app.Preferences();
    CurrencyManager* manager = nullptr;
    ProcessManager* apiary = nullptr;
    /// Copies made of each world effect, by index.
    std::shared_ptr<std::vector<int>> effects = std::make_shared<std::vector<int>>(2, 0);

    /// Hive points per mode; the default gives three modes with capacities 10, 6 and 4.
    std::vector<int> hivesPerMode{20, 12, 8};
    // The first number of each entry is the level goal of that mode: 5, 6 and 7.
    std::vector<EachModeDetailClass> requirements{{5, 10, 3.0f}, {6, 12, 4.0f}, {7, 14, 5.0f}};
    std::string sheet = PanelSheet;

    // A static outlives a single test, and Reset sets this one to true. Clearing it here keeps one
    // test's reset out of the next.
    void SetUp() override { ProcessManager::FirstCurrentValue = false; }

    /// Builds the scene and runs its first frame.
    void Build() {
        // The sheet text is handed over before any scene object is made, so the component that
        // reads it finds this text and no real file.
        auto texts = std::make_unique<MemoryTextResources>();
        texts->Set("HoneyMoney1", sheet);
        app.SetTexts(std::move(texts));

        SceneObject& moneyObj = world.Create("Money");
        auto& money = moneyObj.Add<CurrencyManagerScript>();
        money._currencyValueText = &world.Create("MoneyText", &moneyObj).Add<TextLabel>();
        world.Create("Sheet").Add<CurrencyGetExcelDataScript>();

        SceneObject& effectObj = world.Create("Effects");
        auto& effectTable = effectObj.Add<ParticleClassScript>();
        for (int i = 0; i < 2; ++i) {
            ParticlesClass entry;
            // The effect is a function that only counts. It holds its own share of the counters
            // and a copy of i, so it stays valid after Build returns and effect 1 adds to the
            // second counter.
            entry.ParticleObj = [counts = effects, i](SceneObject&) { ++(*counts)[i]; };
            effectTable.particleclass.push_back(entry);
        }

        SceneObject& apiaryObj = world.Create("Apiary");
        apiary = &apiaryObj.Add<ProcessManager>();
        // One set of hive points per mode, in mode order. Two points make room for one bee, so 20
        // points give a capacity of 10.
        for (int hives : hivesPerMode) {
            HivesClass set;
            set.EvnObject = &world.Create("Surroundings", &apiaryObj);
            for (int h = 0; h < hives; ++h)
                set.HivePoints.emplace_back(world.Create("Hive", &apiaryObj));
            apiary->hiveclass.push_back(set);
        }
        // The queens and their eggs, so a hire drops an egg as it does in the scene.
        for (bool left : {true, false}) {
            SceneObject& egg = world.Create("Egg", &apiaryObj);
            // A kinematic body is not moved by gravity, so the hidden egg stays where it is until
            // something releases it.
            egg.Add<Body>().isKinematic = true;
            egg.SetActive(false);
            (left ? apiary->LeftQueenEge : apiary->RightQueenEge) = &egg;
            (left ? apiary->LeftQueenBee : apiary->RightQueenBee) = &world.Create("Queen", &apiaryObj);
            (left ? apiary->LeftQueenParticlePoint : apiary->RightQueenPartilePoint) =
                &world.Create("HatchEffectPoint", &apiaryObj);
        }
        apiary->NewBeeInstantiateParticle = [](SceneObject& effect) { effect.name = "HatchEffect"; };

        SceneObject& panel = world.Create("Panel");
        manager = &panel.Add<CurrencyManager>();
        CurrencyManager& m = *manager;
        // The manager gets the apiary both as a handle and as a source of events. Both links are
        // made before the first frame, so nothing raised in it is missed.
        m.processmanager = apiary;
        m.ListenTo(money, *apiary);
        m.ModeRequirement = requirements;
        // These small builders each make a named child of the panel and return a handle to the
        // wanted component. They capture by reference and are used only inside Build.
        auto label = [&](const std::string& name) {
            return Ref<TextLabel>(&world.Create(name, &panel).Add<TextLabel>());
        };
        auto image = [&](const std::string& name) {
            return Ref<Image>(&world.Create(name, &panel).Add<Image>());
        };
        auto object = [&](const std::string& name, bool active) {
            SceneObject& o = world.Create(name, &panel);
            o.SetActive(active);
            return Ref<SceneObject>(&o);
        };
        // Buttons get an Animator as well, on the same object.
        auto button = [&](const std::string& name) {
            SceneObject& o = world.Create(name, &panel);
            o.Add<Animator>();
            return Ref<Button>(&o.Add<Button>());
        };
        auto animator = [&](const std::string& name) {
            return Ref<Animator>(&world.Create(name, &panel).Add<Animator>());
        };
        m.ModeRequirementObj = object("ModeRequirementObj", false);
        m.ModelRequiredFillBar = image("ModelRequiredFillBar");
        m.BeeTickImage = object("BeeTick", false);
        m.HivesTickImage = object("HivesTick", false);
        m.LevelTickImage = object("LevelTick", false);
        m.MainBeeCountText = label("MainBeeCount");
        m.MainLevelShowText = label("MainLevelShow");
        m.PlantPanelButton = animator("PlantPanelButton");
        m.PlantButtonAnim = animator("PlantButtonAnim");
        m.MainUICanvas = object("MainUICanvas", true);
        m.ExtraBeeCoinPanel = object("ExtraBeeCoinPanel", false);
        m.TopBarBlocker = object("TopBarBlocker", false);
        m.NextModePanel = object("NextModePanel", false);
        m.NextModeBeeRequirementText = label("NextBees");
        m.NextModeLevelRequirementText = label("NextLevel");
        m.NextModeAmountRequirementText = label("NextAmount");
        m.ConverteCashText = label("Cash");
        // Goes through the panel's own table, so a row added there is built and wired here without
        // a change to the fixture. The row name is the prefix of its object names.
        for (const UpgradeEntry& row : CurrencyManager::UpgradeRows) {
            const std::string name(row.name);
            UpgradeRowHandles handles{.price = label(name + "Price"),
                                      .level = label(name + "Level"),
                                      .buy = button(name + "Buy"),
                                      .tick = object(name + "Tick", false)};
            // Only rows with extras have a main button, an ad button and a bar. For the others
            // these handles stay empty.
            if (row.HasExtras()) {
                handles.main = button(name + "Main");
                handles.ad = button(name + "Ad");
                handles.bar = image(name + "Bar");
            }
            m.WireUpgradeRow(row, handles);
        }
        m.PlantShakeImage = object("PlantShake", false);
        m.CashRequiredObj = object("CashRequiredObj", false);
        m.CashRequiredText = label("CashRequiredText");
        m.HivesCountText = label("HivesCountText");
        m.GameMoneyStorePanel = object("Store", false);
        m.ExtraBeeAmountText = label("ExtraBeeAmount");
        m.ExtraBeeSpeedBoosterIcon = object("BoostIcon", false);
        m.ExtraBeePanelCoinIcon = object("CoinIcon", false);
        m.SpinWheelWatchAdButton = object("SpinWatchAd", true);
        m.SpinWheelButton = object("Spin", false);
        // Runs last, when every handle is set, because the components start in this frame and may
        // use them straight away.
        Frames(1);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            world.Step(1.0 / 60.0);
    }
    // Adds one half before cutting to a whole number, so a product that lands a hair under a whole
    // frame count does not lose a frame: 0.2 s is 12 frames.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
    /// Builds and waits past the start sequence, so mode 0 has the sheet's prices.
    void Start() {
        // Build has already run one frame, and the 126 that follow take the clock safely past the
        // two second mark.
        Build();
        Seconds(2.1);
    }

    // Looks the instance up on each call, so it also gives the right record after a fresh one has
    // been made.
    CurrencyData& Record() { return *CurrencyData::Instance; }
    // Returns a reference into the current record, so it should be compared at once and not kept
    // across a reset.
    const std::string& MoneyNow() { return Record().currencyValue; }
    void SetMoney(std::string money) {
        // Writes the value straight into the record, saves it, and only then refreshes the panel,
        // so buttons and goal are judged by the new amount. No earning is reported on the way.
        Record().currencyValue = std::move(money);
        SaveLoad::SaveProgress();
        manager->CheckBtnStatus();
    }
    // Prices are kept as one list per upgrade with an entry for each mode; this reads the entry of
    // the mode being played.
    static std::string Price(const std::vector<std::string>& prices) {
        return CurrencyData::GetPrice(prices, ProcessManager::CurrentMode);
    }
    static Preferences Prefs() { return Preferences::Instance(); }
    /// Stores a per-mode integer of the current mode, as a later read of Preferences sees it.
    void StoreInt(const std::string& key, int value) {
        // With mode 2 being played, beeCount becomes beeCount2. CurrentMode must therefore be set
        // before this is called.
        store.SetInt(key + std::to_string(ProcessManager::CurrentMode), value);
    }
};

} // namespace buzz::testing
