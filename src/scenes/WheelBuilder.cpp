/*
 * Builds the wheel's panel, the prize panel and a separate object for the components behind them,
 * then wires the taps. Opening refreshes the labels and shows the panel, a spin that starts hides
 * its own button and the cross, and the landing passes the slot's index to the payer. Claiming
 * calls the payer and hides the wheel panel. The prize panel is built second because its claim
 * needs the wheel panel, and the currency manager's two side buttons must be set beforehand.
 */
#include "scenes/WheelBuilder.h"

#include "boosters/Example_3Rewards.h"
#include "boosters/SpinWheelScript.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/PrizeWheel.h"
#include "platform/TextLabel.h"
#include "platform/World.h"
#include "progression/CurrencyManager.h"
#include "scenes/GamePlayManagers.h"
#include "scenes/InterfacePieces.h"
#include "scenes/LivelyControls.h"

#include <glm/gtc/quaternion.hpp>
#include <numbers>

namespace buzz {

using namespace InterfaceStyle;

namespace {

constexpr float DiscSize = 680.0f;
constexpr float DiscY = 30.0f;
constexpr float SlotRadius = 225.0f;
constexpr glm::vec2 PrizeWindow{800.0f, 760.0f};

// Neighbouring slots alternate between these two by the parity of their index.
constexpr Color SlotColors[] = {{0.98f, 0.9f, 0.7f, 1.0f}, {1.0f, 0.72f, 0.3f, 1.0f}};

// One slot on the disc: a tile turned to face out from the centre, with its picture and
// label, at the angle the wheel gives the slot.
SpinWheelDetail BuildSlot(SceneObject& disc, int index, float angle, const OfferContent::WheelSlot& slot) {
    // Angles are in radians, counterclockwise from the top: 0 puts the tile at (0, 225), straight
    // up, and a quarter turn puts it at (-225, 0), on the left.
    const glm::vec2 at{-std::sin(angle) * SlotRadius, std::cos(angle) * SlotRadius};
    SceneObject& tile = UiKit::Panel(disc, "Slot" + std::to_string(index),
                                     Box{.offset = at, .size = {210.0f, 190.0f}}, SlotColors[index % 2]);
    tile.Get<Image>()->raycastTarget = false;
    // The same angle turns the tile itself, so its picture stays on the rim side and its label
    // towards the centre.
    tile.transform.SetLocalRotation(glm::angleAxis(angle, glm::vec3(0.0f, 0.0f, 1.0f)));
    SceneObject& icon =
        UiKit::Panel(tile, "Icon", Box{.offset = {0.0f, 45.0f}, .size = {80.0f, 80.0f}}, Colors::White);
    icon.Get<Image>()->raycastTarget = false;
    TextLabel& label = UiKit::Label(tile, "Text", Box{.offset = {0.0f, -45.0f}, .size = {210.0f, 70.0f}},
                                    slot.name, MinText, Ink);
    SpinWheelDetail detail;
    detail.SpinWheelIndex = index;
    detail.SpinWheelText = &label;
    detail.Icon = slot.picture;
    detail.IconShow = icon.Get<Image>();
    // The slot's kind sets at most one of the three checks: "speed" and "multiplier" both count as
    // boosters, and an unknown kind leaves all three false.
    detail.CoinsCheck = slot.kind == "coins";
    detail.CashCheck = slot.kind == "cash";
    detail.CashAmount = slot.cashAmount;
    detail.BoosterCheck = slot.kind == "speed" || slot.kind == "multiplier";
    detail.Booster = slot.label;
    return detail;
}

struct WheelPanel {
    SceneObject& panel;
    SceneObject& spinButton;
    SceneObject& closeButton;
};

// Fills both the wheel's prizes and the script's details, so the two lists must start empty for
// their indices to match.
WheelPanel BuildWheelPanel(SceneObject& canvas, const OfferContent::Wheel& offer, PrizeWheel& wheel,
                           SpinWheelScript& script) {
    SceneObject& panel = Modal(canvas, "WheelPanel", "Prize Wheel");
    // Its rays peek out round the rim, clear of the title above.
    Sunburst(panel, Box{.offset = {0.0f, DiscY}, .size = glm::vec2(DiscSize * 1.1f)});
    SceneObject& disc = UiKit::Panel(
        panel, "Wheel", Box{.offset = {0.0f, DiscY}, .size = glm::vec2(DiscSize)}, Gold, "Hexagon");
    disc.Get<Image>()->raycastTarget = false;
    wheel.disc = &disc;
    for (size_t i = 0; i < offer.slots.size(); ++i) {
        const OfferContent::WheelSlot& slot = offer.slots[i];
        // Pushed in step with the detail below, so slot i here is slot i there; adding to or
        // reordering only one list would show one prize and land on another.
        wheel.prizes.push_back({slot.name, static_cast<float>(slot.weight)});
        script.spinWheelDetail.push_back(
            BuildSlot(disc, static_cast<int>(i), wheel.SlotAngle(static_cast<int>(i)), slot));
    }
    // A child of the panel, not of the disc, so it does not turn with it. Its centre is at 30 +
    // 340 - 10 = 360, so it spans 320 to 400 and overlaps the disc's top edge at 370.
    SceneObject& pointer = UiKit::Panel(
        panel, "Pointer", Box{.offset = {0.0f, DiscY + DiscSize * 0.5f - 10.0f}, .size = {40.0f, 80.0f}},
        CloseColor);
    pointer.Get<Image>()->raycastTarget = false;
    // No action yet: BuildWheel adds the listener, which also needs the side buttons.
    Button& spinButton = Action(
        panel, "SpinButton", Box{.offset = {0.0f, -WindowSize.y * 0.5f + 100.0f}, .size = {400.0f, MinTouch}},
        "SPIN", Gold, nullptr);
    AddShine(spinButton);
    SceneObject& spin = spinButton.Object();
    SceneObject& close = CloseButton(panel, SetShown(&panel, false));
    return {panel, spin, close};
}

SceneObject& BuildPrizePanel(SceneObject& canvas, SpinWheelScript& script, Example_3Rewards& rewards,
                             SceneObject& wheelPanel) {
    SceneObject& prize = Modal(canvas, "WheelPrizePanel", "You won!", PrizeWindow);
    // Clear of the prize's text below it.
    Sunburst(prize, Box{.offset = {0.0f, 140.0f}, .size = {200.0f, 200.0f}});
    SceneObject& image =
        UiKit::Panel(prize, "Image", Box{.offset = {0.0f, 140.0f}, .size = {160.0f, 160.0f}}, Colors::White);
    image.Get<Image>()->raycastTarget = false;
    script.RewardImage = image.Get<Image>();
    // Starts empty, for the script to fill. It spans 30 down to -70, just under the rays, which
    // end at 40.
    script.RewardText = &UiKit::Label(prize, "Text", Box{.offset = {0.0f, -20.0f}, .size = {700.0f, 100.0f}},
                                      "", 64.0f, Gold);
    script.RewardPanel = &prize;
    const Ref<Example_3Rewards> payer(&rewards);
    const Listener hideWheel = SetShown(&wheelPanel, false);
    // The cross claims too: a won prize is never thrown away by closing its panel.
    const Listener claim = [payer, hideWheel] {
        BUZZ_ASSERT(payer, "the prize panel is not wired");
        // The payer is called before the wheel panel is hidden; with an empty reference the panel
        // still closes.
        if (payer) payer->ClaimRewardFunction();
        hideWheel();
    };
    AddShine(Action(prize, "ClaimButton",
                    Box{.offset = {0.0f, -PrizeWindow.y * 0.5f + 110.0f}, .size = {460.0f, MinTouch}},
                    "CLAIM", BuyColor, claim));
    CloseButton(prize, claim, PrizeWindow);
    return prize;
}

} // namespace

// The side buttons on the currency manager must exist already, since their listeners and
// references are taken here.
Wheel BuildWheel(SceneObject& canvas, const OfferContent::Wheel& offer, const GamePlayManagers& m) {
    // The components live on an object of their own, so hiding a panel does not switch them off.
    SceneObject& managers = canvas.GetWorld().Create("WheelManagers");
    PrizeWheel& wheel = managers.Add<PrizeWheel>();
    wheel.spinSeconds = static_cast<float>(offer.spinSeconds);
    SpinWheelScript& script = managers.Add<SpinWheelScript>();
    Example_3Rewards& rewards = managers.Add<Example_3Rewards>();
    rewards._Game = &wheel;
    rewards._OnResult.push_back([](const std::string& result) { Log::Info("Wheel result: " + result); });
    const Ref<Example_3Rewards> payer(&rewards);
    // The landing passes on only the slot's index, which is why the prize and detail lists must
    // keep the same order.
    wheel.AddLandedListener([payer](int slot) {
        if (payer) payer->CollectReward(slot);
    });

    const WheelPanel panel = BuildWheelPanel(canvas, offer, wheel, script);
    SceneObject& prize = BuildPrizePanel(canvas, script, rewards, panel.panel);

    CurrencyManager& currency = *m.currency;
    BUZZ_ASSERT(currency.SpinWheelButton && currency.SpinWheelWatchAdButton,
                "the wheel's side buttons come first");
    const Ref<SceneObject> panelRef(&panel.panel), spinRef(&panel.spinButton), closeRef(&panel.closeButton);
    const Ref<SpinWheelScript> labels(&script);
    currency.SpinWheelButton->Get<Button>()->AddListener([panelRef, spinRef, closeRef, labels] {
        BUZZ_ASSERT(panelRef && labels, "the wheel panel is not wired");
        if (!panelRef || !labels) return;
        // Labels are refreshed before the panel appears, so each opening shows current ones.
        labels->WheelDetailSet();
        panelRef->SetActive(true);
        // The last spin left its button and the cross hidden, so each opening brings them back.
        if (spinRef) spinRef->SetActive(true);
        if (closeRef) closeRef->SetActive(true);
    });
    const Ref<PrizeWheel> turning(&wheel);
    const Ref<SceneObject> sideSpin(currency.SpinWheelButton), sideAd(currency.SpinWheelWatchAdButton);
    // Captured by value: the references are locals of this function, which has returned long
    // before a tap comes.
    panel.spinButton.Get<Button>()->AddListener([=] {
        BUZZ_ASSERT(turning, "the wheel panel is not wired");
        // When Spin refuses, nothing below runs, so the buttons stay as they were and the spin is
        // not used up.
        if (!turning || !turning->Spin()) return;
        // The spin is used up: the panel waits for the landing, and the side button asks
        // for another ad.
        if (spinRef) spinRef->SetActive(false);
        // Without the cross, the panel cannot be closed by it while the disc is turning.
        if (closeRef) closeRef->SetActive(false);
        if (sideSpin) sideSpin->SetActive(false);
        if (sideAd) sideAd->SetActive(true);
    });
    return {panel.panel, prize};
}

} // namespace buzz
