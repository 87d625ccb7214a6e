#include "scenes/InterfaceBuilder.h"

#include "apiary/ProcessManager.h"
#include "money/CurrencyManagerScript.h"
#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/TextLabel.h"
#include "platform/UiRect.h"
#include "platform/World.h"
#include "presentation/GamePlayLoadingPanelScript.h"
#include "presentation/PanelCrossButtonScript.h"
#include "progression/CurrencyManager.h"
#include "progression/EXPLevelScript.h"
#include "progression/ModeDetail.h"
#include "progression/ModeSelectDetail.h"
#include "scenes/GameContent.h"
#include "scenes/GamePlayManagers.h"
#include "presentation/ModeNameLabel.h"
#include "platform/StackLayout.h"
#include "platform/UiKit.h"

namespace buzz {

namespace {

constexpr Color PanelColor{0.16f, 0.12f, 0.08f, 0.92f};
constexpr Color RowColor{0.98f, 0.9f, 0.7f, 1.0f};
constexpr Color BuyColor{0.3f, 0.7f, 0.3f, 1.0f};
constexpr Color AdColor{0.25f, 0.5f, 0.9f, 1.0f};
constexpr Color CloseColor{0.85f, 0.25f, 0.2f, 1.0f};
constexpr Color Gold{1.0f, 0.8f, 0.2f, 1.0f};
constexpr Color Ink{0.25f, 0.15f, 0.05f, 1.0f};
constexpr Color Caption{0.85f, 0.85f, 0.8f, 0.9f};
// Modal windows' size, design units.
constexpr glm::vec2 WindowSize{900.0f, 1100.0f};

using Listener = Button::Listener;

SceneObject& Tick(SceneObject& parent, glm::vec2 anchor, glm::vec2 offset, float size = 56.0f) {
    SceneObject& tick = UiKit::Panel(parent, "Tick", UiPlace::At(anchor, offset, {size, size}), Colors::White, "Tick");
    tick.Get<Image>()->raycastTarget = false;
    tick.SetActive(false);
    return tick;
}

Button& Action(SceneObject& parent, std::string name, const UiPlace& place, std::string caption, Color color,
               Listener listener) {
    Button& button = UiKit::MakeButton(parent, std::move(name), place, std::move(caption), color);
    if (listener) button.AddListener(std::move(listener));
    return button;
}

// A closing cross inside the top-right corner of a modal's window (a child of the shade,
// so its path stays "Panel/CloseButton"), clear of the top bar behind the shade.
SceneObject& CloseButton(SceneObject& shade, Listener listener, glm::vec2 window = WindowSize) {
    constexpr float size = 90.0f;
    return Action(shade, "CloseButton", UiPlace::At({0.5f, 0.5f}, window * 0.5f - glm::vec2(size * 0.5f + 14.0f), {size, size}),
                  "X", CloseColor, std::move(listener))
        .Object();
}

// A shade over everything below it with a window in the middle and a title at its top.
SceneObject& Modal(SceneObject& parent, std::string name, std::string title, glm::vec2 size = WindowSize) {
    SceneObject& shade = UiKit::Panel(parent, std::move(name), UiPlace::Fill(), Color(0.0f, 0.0f, 0.0f, 0.55f));
    SceneObject& window = UiKit::Panel(shade, "Window", UiPlace::At({0.5f, 0.5f}, {0.0f, 0.0f}, size), PanelColor);
    window.Get<Image>()->raycastTarget = false;
    // Narrower than the window by the close button on each side, so the two never meet.
    UiKit::Label(shade, "Title", UiPlace::At({0.5f, 0.5f}, {0.0f, size.y * 0.5f - 90.0f}, {size.x - 240.0f, 100.0f}),
                 std::move(title), 64.0f, Gold);
    shade.SetActive(false);
    return shade;
}

struct Row {
    SceneObject* row = nullptr;
    TextLabel* title = nullptr;
    TextLabel* price = nullptr;
    TextLabel* level = nullptr;
    Button* buy = nullptr;
    SceneObject* tick = nullptr;
};

// Rows are 1040 x 110 design units: title and level on the left, price, buy on the right.
Row UpgradeRow(SceneObject& panel, std::string name, int index, std::string title, Listener buy) {
    constexpr float rowHeight = 112.0f;
    const float top = 1.0f - static_cast<float>(index) * 0.2f;
    SceneObject& row = UiKit::Panel(panel, std::move(name), UiPlace::Fill({0.0f, top - 0.2f}, {1.0f, top}, {20.0f, 6.0f}, {20.0f, 6.0f}),
                                    RowColor);
    row.Get<Image>()->raycastTarget = false;
    Row out;
    out.row = &row;
    out.title = &UiKit::Label(row, "Title", UiPlace::At({0.0f, 0.5f}, {150.0f, 22.0f}, {260.0f, 48.0f}), std::move(title), 40.0f, Ink);
    out.level = &UiKit::Label(row, "Level", UiPlace::At({0.0f, 0.5f}, {150.0f, -24.0f}, {260.0f, 44.0f}), "", 32.0f, Ink);
    out.price = &UiKit::Label(row, "Price", UiPlace::At({1.0f, 0.5f}, {-390.0f, 0.0f}, {220.0f, 60.0f}), "", 44.0f, Ink);
    out.buy = &Action(row, "BuyButton", UiPlace::At({1.0f, 0.5f}, {-140.0f, 0.0f}, {220.0f, rowHeight - 30.0f}), "BUY",
                      BuyColor, std::move(buy));
    out.tick = &Tick(row, {1.0f, 0.5f}, {-140.0f, 0.0f});
    return out;
}

// A loading panel whose bar is "LoadingBarBG/Image", with a second bar straight under
// the panel as "Image" (stepping back a mode fills that one).
SceneObject& LoadingPanel(SceneObject& canvas, std::string name, Image** bar, Image** directBar) {
    SceneObject& panel = UiKit::Panel(canvas, std::move(name), UiPlace::Fill(), Color(0.98f, 0.85f, 0.4f, 1.0f), "Loading");
    UiKit::Label(panel, "Title", UiPlace::At({0.5f, 0.5f}, {0.0f, 200.0f}, {900.0f, 120.0f}), "Buzzwork", 96.0f, Ink);
    SceneObject& background = UiKit::Panel(panel, "LoadingBarBG", UiPlace::At({0.5f, 0.3f}, {0.0f, 0.0f}, {800.0f, 60.0f}),
                                           Color(0.2f, 0.15f, 0.1f, 1.0f));
    SceneObject& fill = UiKit::Panel(background, "Image", UiPlace::Fill({0.0f, 0.0f}, {1.0f, 1.0f}, {6.0f, 6.0f}, {6.0f, 6.0f}), Gold);
    fill.Get<Image>()->fillMethod = FillMethod::Horizontal;
    *bar = fill.Get<Image>();
    SceneObject& direct = UiKit::Panel(panel, "Image", UiPlace::At({0.5f, 0.3f}, {0.0f, -60.0f}, {800.0f, 16.0f}), Gold);
    direct.Get<Image>()->fillMethod = FillMethod::Horizontal;
    if (directBar) *directBar = direct.Get<Image>();
    panel.SetActive(false);
    return panel;
}

// One mode button, 820 x ModeRowHeight: its card background (the selection screen sets
// the locked or open picture) carries a honeycomb cell with the number on the left; the
// name, bees and their bar in the middle; the finished picture on the right.
constexpr float ModeRowHeight = 160.0f;
constexpr float ModeRowGap = 14.0f;

Template ModeButtonTemplate(std::vector<std::string> names) {
    return [names = std::move(names)](SceneObject& root) {
        root.name = "ModeButton";
        UiRect& rect = root.Add<UiRect>();
        rect.sizeDelta = {0.0f, ModeRowHeight};
        Image& background = root.Add<Image>();
        background.color = Colors::White;
        // The locked card is already greyed; fading it as well would let the window show through.
        root.Add<Button>().disabledTint = Color(0.9f, 0.9f, 0.9f, 1.0f);
        ModeDetail& detail = root.Add<ModeDetail>();
        detail.BGImage = &background;
        constexpr float emblem = ModeRowHeight * 0.55f; // the card's cell sits this far in
        detail.ModeNumberText = &UiKit::Label(root, "Number", UiPlace::At({0.0f, 0.5f}, {emblem, 4.0f}, {100.0f, 90.0f}), "", 56.0f, Ink);
        TextLabel& name = UiKit::Label(root, "Name", UiPlace::At({0.5f, 0.5f}, {0.0f, 42.0f}, {440.0f, 56.0f}), "", 44.0f, Ink);
        ModeNameLabel& naming = root.Add<ModeNameLabel>();
        naming.names = names;
        naming.label = &name;
        detail.WorkerText = &UiKit::Label(root, "Workers", UiPlace::At({0.5f, 0.5f}, {0.0f, -6.0f}, {440.0f, 40.0f}), "", 32.0f, Ink);
        detail.FillBar = &UiKit::Bar(root, "FillBar", UiPlace::At({0.5f, 0.5f}, {0.0f, -48.0f}, {440.0f, 24.0f}), Gold);
        SceneObject& shape = UiKit::Panel(root, "ShapeFillBar", UiPlace::At({1.0f, 0.5f}, {-emblem, 4.0f}, {110.0f, 110.0f}), Colors::White);
        shape.Get<Image>()->raycastTarget = false;
        detail.ShapeFillBar = shape.Get<Image>();
        SceneObject& selected = UiKit::Panel(root, "Selected", UiPlace::At({0.0f, 0.5f}, {12.0f, 4.0f}, {12.0f, ModeRowHeight * 0.7f}), Gold);
        selected.Get<Image>()->raycastTarget = false;
        detail.SelectedImage = &selected;
    };
}

} // namespace

void InterfaceBuilder::Build(World& world, const GameContent& content, const GamePlayManagers& m) {
    CurrencyManager& currency = *m.currency;
    EXPLevelScript& exp = *m.exp;
    ProcessManager& process = *m.process;
    const Ref<CurrencyManager> cm(&currency);
    const Ref<EXPLevelScript> xp(&exp);
    const Ref<ProcessManager> pm(&process);
    const Ref<PanelCrossButtonScript> cross(m.crossButton);

    SceneObject& canvasObject = world.Create("UI");
    // The whole design fits the screen: on a taller phone it is scaled by the width and
    // only adds height between the top bar and the upgrade panel, where the apiary is; in
    // a wide desktop window it is scaled by the height and the sides stay empty.
    canvasObject.Add<Canvas>().fitInside = true;

    // Main interface: hidden when the mode's goal is celebrated.
    SceneObject& main = UiKit::Group(canvasObject, "MainUI", UiPlace::Fill());
    currency.MainUICanvas = &main;

    // Top bar
    SceneObject& top = UiKit::Panel(main, "TopBar", UiPlace::Fill({0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -170.0f}, {0.0f, 0.0f}), PanelColor);
    TextLabel& money = UiKit::Label(top, "Money", UiPlace::At({0.0f, 0.5f}, {190.0f, 0.0f}, {320.0f, 90.0f}), "0", 56.0f, Gold);
    TextLabel& cash = UiKit::Label(top, "Cash", UiPlace::At({0.0f, 0.5f}, {500.0f, 0.0f}, {240.0f, 90.0f}), "0", 48.0f, Colors::White);
    Image& levelBar = UiKit::Bar(top, "LevelBar", UiPlace::At({1.0f, 0.5f}, {-330.0f, -30.0f}, {300.0f, 40.0f}), Gold);
    TextLabel& levelText = UiKit::Label(top, "Level", UiPlace::At({1.0f, 0.5f}, {-330.0f, 30.0f}, {300.0f, 60.0f}), "Level 1", 44.0f);
    SceneObject& levelUpBlocker = UiKit::Panel(top, "LevelUpBlocker", UiPlace::Fill(), Color(0.0f, 0.0f, 0.0f, 0.3f));
    levelUpBlocker.SetActive(false);
    SceneObject& offerBlocker = UiKit::Panel(top, "Blocker", UiPlace::Fill(), Color(0.0f, 0.0f, 0.0f, 0.3f));
    offerBlocker.SetActive(false);
    m.money->_currencyValueText = &money;
    currency.ConvertedCurrText = &money;
    currency.ConverteCashText = &cash;
    currency.TopBarBlocker = &offerBlocker;
    exp.CashText = &cash;
    exp.FillBar = &levelBar;
    exp.LevelText = &levelText;
    exp.TopBarBorder = &levelUpBlocker;

    // Goal display: three columns, a caption over each count with its tick beside it.
    SceneObject& goal = UiKit::Panel(main, "Goal", UiPlace::Fill({0.0f, 1.0f}, {1.0f, 1.0f}, {215.0f, -385.0f}, {215.0f, 185.0f}),
                                     Color(0.1f, 0.1f, 0.1f, 0.5f));
    goal.Get<Image>()->raycastTarget = false;
    currency.ModeRequirementObj = &goal;
    currency.ModelRequiredFillBar = &UiKit::Bar(goal, "Bar", UiPlace::Fill({0.0f, 0.8f}, {1.0f, 0.93f}, {20.0f, 0.0f}, {20.0f, 0.0f}), Gold);
    // One column per goal; the count and its tick share the column's 216 units, the tick
    // at its right end so the last one stays inside the panel.
    const auto column = [&](int index, const std::string& name, std::string caption, Ref<TextLabel>& count,
                            std::string tickName, Ref<SceneObject>& tick) {
        const float x = (static_cast<float>(index) + 0.5f) / 3.0f;
        UiKit::Label(goal, name + "Caption", UiPlace::At({x, 0.6f}, {0.0f, 0.0f}, {200.0f, 34.0f}), std::move(caption), 28.0f, Caption);
        count = &UiKit::Label(goal, name, UiPlace::At({x, 0.36f}, {-20.0f, 0.0f}, {150.0f, 50.0f}), "", 40.0f);
        SceneObject& mark = Tick(goal, {x, 0.36f}, {78.0f, 0.0f}, 44.0f);
        mark.name = std::move(tickName);
        tick = &mark;
    };
    column(0, "Bees", "BEES", currency.MainBeeCountText, "BeeTick", currency.BeeTickImage);
    column(1, "Level", "LEVEL", currency.MainLevelShowText, "LevelTick", currency.LevelTickImage);
    column(2, "Hives", "HIVES", currency.HivesCountText, "HivesTick", currency.HivesTickImage);
    SceneObject& cashRequired = UiKit::Group(goal, "CashRequired", UiPlace::Fill({0.0f, 0.0f}, {1.0f, 0.22f}));
    currency.CashRequiredText = &UiKit::Label(cashRequired, "Text", UiPlace::Fill(), "", 34.0f, Gold);
    cashRequired.SetActive(false);
    currency.CashRequiredObj = &cashRequired;

    // Side buttons beside the goal
    SceneObject& modeScreen = Modal(canvasObject, "ModeSelectScreen", "Apiaries");
    SceneObject& settings = Modal(canvasObject, "SettingsPanel", "Settings");
    const Ref<SceneObject> modeScreenRef(&modeScreen), settingsRef(&settings);
    const Ref<ModeSelectDetail> modeSelect(m.modeSelect);
    Action(main, "ModesButton", UiPlace::At({0.0f, 1.0f}, {105.0f, -265.0f}, {170.0f, 100.0f}), "MODES", AdColor, [=] {
        if (modeScreenRef) modeScreenRef->SetActive(true);
        if (modeSelect) modeSelect->ModeDataSetFunction();
    });
    Action(main, "SettingsButton", UiPlace::At({1.0f, 1.0f}, {-105.0f, -228.0f}, {170.0f, 84.0f}), "MENU", AdColor,
           [=] { if (settingsRef) settingsRef->SetActive(true); });
    SceneObject& wheelAd = Action(main, "SpinWheelWatchAdButton", UiPlace::At({1.0f, 1.0f}, {-105.0f, -322.0f}, {170.0f, 84.0f}),
                                  "WHEEL", AdColor, nullptr).Object();
    SceneObject& wheel = Action(main, "SpinWheelButton", UiPlace::At({1.0f, 1.0f}, {-105.0f, -322.0f}, {170.0f, 84.0f}), "SPIN",
                                Gold, nullptr).Object();
    wheel.SetActive(false);
    currency.SpinWheelWatchAdButton = &wheelAd;
    currency.SpinWheelButton = &wheel;

    // Upgrade panel: five rows
    SceneObject& panel = UiKit::Panel(main, "UpgradePanel", UiPlace::Fill({0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, -610.0f}),
                                      PanelColor);
    Row speed = UpgradeRow(panel, "Speed", 0, "Speed", [cm] { if (cm) cm->AddSpeed(); });
    Row earning = UpgradeRow(panel, "Earning", 1, "Earning", [cm] { if (cm) cm->AddEarning(); });
    Row hiring = UpgradeRow(panel, "Hiring", 2, "Hire Bee", [cm] { if (cm) cm->AddHiring(); });
    Row plant = UpgradeRow(panel, "Plant", 3, "Plant", [cm] { if (cm) cm->AddPlant(); });
    Row flower = UpgradeRow(panel, "Flower", 4, "Flower", [cm] { if (cm) cm->AddFlower(); });
    currency.Speedtxt = speed.price;
    currency.Earningtxt = earning.price;
    currency.Hiringtxt = hiring.price;
    currency.Planttxt = plant.price;
    currency.Flowertxt = flower.price;
    currency.SpeedTextShow = speed.level;
    currency.EarnTextShow = earning.level;
    currency.HiringTextShow = hiring.level;
    currency.PlantTextShow = plant.level;
    currency.FlowerTextShow = flower.level;
    currency.speedBtn = speed.buy;
    currency.earnBtn = earning.buy;
    currency.hireBtn = hiring.buy;
    currency.plantBuyBtn = plant.buy;
    currency.flowerBuyBtn = flower.buy;
    currency.SpeedBtnTickImage = speed.tick;
    currency.EarBtnTickImage = earning.tick;
    currency.HireBtnTickImage = hiring.tick;
    currency.plantTickImage = plant.tick;
    currency.flowerTickImage = flower.tick;
    // Plant and flower rows: the icon is a buy button too, with a watch-ad button and a bar.
    // Title, level and bar stack on the left; "+" (290..380), price (390..570) and AD
    // (590..710) stand side by side before BUY.
    auto extras = [&](Row& row, Listener buy, Ref<Button>& mainButton, Ref<Button>& adButton, Ref<Image>& bar) {
        UiKit::RectOf(row.title->Object()).Place({0.0f, 0.5f}, {150.0f, 28.0f}, {260.0f, 44.0f});
        UiKit::RectOf(row.level->Object()).Place({0.0f, 0.5f}, {150.0f, -10.0f}, {260.0f, 30.0f});
        row.title->fontSize = 38.0f;
        row.level->fontSize = 30.0f;
        Button& icon = Action(*row.row, "MainButton", UiPlace::At({0.0f, 0.5f}, {335.0f, 0.0f}, {84.0f, 84.0f}), "+", Gold, std::move(buy));
        icon.Object().Add<Animator>();
        mainButton = &icon;
        Button& ad = Action(*row.row, "WatchAdButton", UiPlace::At({1.0f, 0.5f}, {-390.0f, 0.0f}, {120.0f, 84.0f}), "AD", AdColor, nullptr);
        ad.Object().Add<Animator>();
        adButton = &ad;
        UiKit::RectOf(row.price->Object()).Place({0.0f, 0.5f}, {480.0f, 0.0f}, {180.0f, 60.0f});
        bar = &UiKit::Bar(*row.row, "Bar", UiPlace::At({0.0f, 0.0f}, {150.0f, 16.0f}, {240.0f, 12.0f}), Gold);
    };
    extras(plant, [cm] { if (cm) cm->AddPlant(); }, currency.plantMainBtn, currency.plantAdButton, currency.PlantFillBr);
    extras(flower, [cm] { if (cm) cm->AddFlower(); }, currency.flowerMainBtn, currency.flowerBuyAdBtn, currency.FlowerFillBar);
    currency.PlantPanelButton = currency.plantMainBtn->Object().Get<Animator>();
    currency.PlantButtonAnim = currency.flowerMainBtn->Object().Get<Animator>();
    // "A plant or a flower can be bought": a pulsing badge on the seam of their two rows,
    // left of their bars.
    SceneObject& shake = UiKit::Panel(panel, "ShakeImage", UiPlace::At({0.0f, 0.2f}, {26.0f, 0.0f}, {48.0f, 48.0f}), Colors::White, "Alert");
    shake.Get<Image>()->raycastTarget = false;
    shake.Add<Animator>().SetBool("Play", true);
    shake.SetActive(false);
    currency.PlantShakeImage = &shake;

    // Collect button of a completed level, and its panel
    SceneObject& levelUp = Modal(canvasObject, "LevelUpPanel", "Level Up!");
    const Ref<SceneObject> levelUpRef(&levelUp), blockerRef(&levelUpBlocker);
    exp.LevelUpPanelText = &UiKit::Label(levelUp, "Amount", UiPlace::At({0.5f, 0.5f}, {0.0f, 250.0f}, {800.0f, 100.0f}), "", 72.0f, Gold);
    Action(levelUp, "CollectButton", UiPlace::At({0.5f, 0.5f}, {0.0f, 50.0f}, {500.0f, 130.0f}), "COLLECT", BuyColor,
           [xp] { if (xp) xp->CollectRewardFunction(1); });
    exp.AdsMultiPlierButton = &Action(levelUp, "WatchAdButton", UiPlace::At({0.5f, 0.5f}, {0.0f, -110.0f}, {500.0f, 130.0f}),
                                      "AD x2", AdColor, [xp] { if (xp) xp->WatchAdCollectRewardFunction(2); }).Object();
    SceneObject& multiplier = Action(levelUp, "CashButton", UiPlace::At({0.5f, 0.5f}, {0.0f, -270.0f}, {500.0f, 130.0f}), "",
                                     Gold, [xp] { if (xp) xp->CashCollectRewardFunction(xp->MultiplyValue); }).Object();
    exp.MultiplierButton = &multiplier;
    exp.MultiplyValueShowText = &UiKit::Label(multiplier, "Multiplier", UiPlace::Fill({0.0f, 0.5f}, {1.0f, 1.0f}), "", 40.0f, Ink);
    exp.MultiplierAmountText = &UiKit::Label(multiplier, "CashAmount", UiPlace::Fill({0.0f, 0.0f}, {1.0f, 0.5f}), "", 36.0f, Ink);
    SceneObject& levelUpClose = CloseButton(levelUp, [levelUpRef, blockerRef] {
        if (levelUpRef) levelUpRef->SetActive(false);
        if (blockerRef) blockerRef->SetActive(false);
    });
    exp.LevelUpPanel = &levelUp;
    const Ref<SceneObject> levelUpCloseRef(&levelUpClose);
    SceneObject& collect = Action(top, "CollectButton", UiPlace::At({1.0f, 0.5f}, {-90.0f, 0.0f}, {140.0f, 140.0f}), "UP", BuyColor,
                                  [=] {
                                      if (!levelUpRef || !xp) return;
                                      levelUpRef->SetActive(true);
                                      if (blockerRef) blockerRef->SetActive(true);
                                      xp->ConvertCurrencyFunction();
                                      xp->MultiplierButtonActiveFunction();
                                      if (cross) cross->CrossButtonActiveFunction(levelUpCloseRef);
                                  }).Object();
    collect.Add<Animator>().SetBool("Pulse", true);
    collect.SetActive(false);
    exp.CollectRewardButton = &collect;

    // Next mode
    SceneObject& next = Modal(canvasObject, "NextModePanel", "Apiary Complete!");
    // What the finished apiary achieved: a caption on the left, the game's value on the right.
    UiKit::Label(next, "BeesCaption", UiPlace::At({0.5f, 0.5f}, {-170.0f, 250.0f}, {340.0f, 80.0f}), "Bees", 44.0f);
    UiKit::Label(next, "LevelCaption", UiPlace::At({0.5f, 0.5f}, {-170.0f, 150.0f}, {340.0f, 80.0f}), "Level", 44.0f);
    UiKit::Label(next, "AmountCaption", UiPlace::At({0.5f, 0.5f}, {-170.0f, 50.0f}, {340.0f, 80.0f}), "Money", 44.0f);
    currency.NextModeBeeRequirementText = &UiKit::Label(next, "Bees", UiPlace::At({0.5f, 0.5f}, {170.0f, 250.0f}, {340.0f, 80.0f}), "", 48.0f);
    currency.NextModeLevelRequirementText = &UiKit::Label(next, "Level", UiPlace::At({0.5f, 0.5f}, {170.0f, 150.0f}, {340.0f, 80.0f}), "", 48.0f);
    currency.NextModeAmountRequirementText = &UiKit::Label(next, "Amount", UiPlace::At({0.5f, 0.5f}, {170.0f, 50.0f}, {340.0f, 80.0f}), "", 48.0f, Gold);
    Action(next, "NextButton", UiPlace::At({0.5f, 0.5f}, {0.0f, -200.0f}, {500.0f, 140.0f}), "NEXT", BuyColor,
           [pm] { if (pm) pm->NextButtonFunction(); });
    currency.NextModePanel = &next;

    // Mode selection screen: the buttons are copied into "Content" 3 s in.
    SceneObject& list = UiKit::Group(modeScreen, "Content", UiPlace::At({0.5f, 0.5f}, {0.0f, -40.0f}, {820.0f, 880.0f}));
    // Five rows of 160 with gaps of 14 fill 856 of its 880 units.
    StackLayout& stack = list.Add<StackLayout>();
    stack.rowHeight = ModeRowHeight;
    stack.spacing = ModeRowGap;
    CloseButton(modeScreen, [modeScreenRef] { if (modeScreenRef) modeScreenRef->SetActive(false); });
    ModeSelectDetail& selector = *m.modeSelect;
    std::vector<std::string> modeNames;
    // A finished mode shows a full honeycomb.
    for (const GameContent::Mode& mode : content.modes) {
        selector.modeSelect.push_back(ModeSelect{mode.name, "Honeycomb"});
        modeNames.push_back(mode.name);
    }
    selector.ModeObject = ModeButtonTemplate(std::move(modeNames));
    selector.ButtonStep = {0.0f, -(ModeRowHeight + ModeRowGap)};
    selector.canvasPosition = &list;
    selector.LockedSprite = "ModeLocked";
    selector.UnlockSprite = "ModeUnlocked";

    // Store and extra-bee offer
    SceneObject& store = Modal(canvasObject, "StorePanel", "Store");
    const Ref<SceneObject> storeRef(&store);
    CloseButton(store, [storeRef] { if (storeRef) storeRef->SetActive(false); });
    currency.GameMoneyStorePanel = &store;
    exp.StorePanel = &store;
    SceneObject& offer = Modal(canvasObject, "ExtraBeePanel", "Lucky Bee!");
    const Ref<SceneObject> offerRef(&offer), offerBlockerRef(&offerBlocker);
    currency.ExtraBeeSpeedBoosterIcon = &UiKit::Panel(offer, "SpeedIcon", UiPlace::At({0.5f, 0.5f}, {0.0f, 250.0f}, {200.0f, 200.0f}), Colors::White, "Speed");
    currency.ExtraBeePanelCoinIcon = &UiKit::Panel(offer, "CoinIcon", UiPlace::At({0.5f, 0.5f}, {0.0f, 250.0f}, {200.0f, 200.0f}), Colors::White, "Coin");
    currency.ExtraBeeAmountText = &UiKit::Label(offer, "Amount", UiPlace::At({0.5f, 0.5f}, {0.0f, 80.0f}, {800.0f, 90.0f}), "", 64.0f, Gold);
    currency.ExtraBeePanelWatchAdsButton =
        &Action(offer, "WatchAdButton", UiPlace::At({0.5f, 0.5f}, {0.0f, -100.0f}, {500.0f, 130.0f}), "WATCH AD", AdColor, nullptr).Object();
    Action(offer, "CashButton", UiPlace::At({0.5f, 0.5f}, {0.0f, -260.0f}, {500.0f, 130.0f}), "10 CASH", Gold,
           [cm] { if (cm) cm->ExtraBeeBuyThroughCash("10"); });
    CloseButton(offer, [offerRef, offerBlockerRef] {
        if (offerRef) offerRef->SetActive(false);
        if (offerBlockerRef) offerBlockerRef->SetActive(false);
    });
    currency.ExtraBeeCoinPanel = &offer;

    // Settings: the game reset, which wipes every mode's progress, asks once more first.
    // The question comes after the settings' own buttons so it lies over them and takes
    // their taps until it is answered.
    Button& reset = Action(settings, "ResetButton", UiPlace::At({0.5f, 0.5f}, {0.0f, 0.0f}, {600.0f, 140.0f}), "RESET GAME",
                           CloseColor, nullptr);
    CloseButton(settings, [settingsRef] { if (settingsRef) settingsRef->SetActive(false); });
    constexpr glm::vec2 confirmSize{760.0f, 520.0f};
    SceneObject& confirm = Modal(settings, "ResetConfirm", "Reset all progress?", confirmSize);
    const Ref<SceneObject> confirmRef(&confirm);
    UiKit::Label(confirm, "Warning", UiPlace::At({0.5f, 0.5f}, {0.0f, 50.0f}, {640.0f, 60.0f}), "Every apiary starts over.", 40.0f);
    Action(confirm, "ResetButton", UiPlace::At({0.5f, 0.5f}, {-170.0f, -120.0f}, {300.0f, 130.0f}), "RESET", CloseColor,
           [cm] { if (cm) cm->Reset(); });
    Action(confirm, "CancelButton", UiPlace::At({0.5f, 0.5f}, {170.0f, -120.0f}, {300.0f, 130.0f}), "CANCEL", BuyColor,
           [confirmRef] { if (confirmRef) confirmRef->SetActive(false); });
    reset.AddListener([confirmRef] { if (confirmRef) confirmRef->SetActive(true); });

    // Loading panels last, so they lie over everything and take every tap.
    Image* modeBar = nullptr;
    Image* modeDirectBar = nullptr;
    SceneObject& modeLoading = LoadingPanel(canvasObject, "ModeLoadingPanel", &modeBar, &modeDirectBar);
    process.LoadingPanel = &modeLoading;
    selector.LoadingPanel = &modeLoading;
    Image* gameBar = nullptr;
    SceneObject& gameLoading = LoadingPanel(canvasObject, "GameLoadingPanel", &gameBar, nullptr);
    m.loadingPanel->LoadingPanel = &gameLoading;
    m.loadingPanel->FillBar = gameBar;
}

} // namespace buzz
