/*
 * Turns each power-up entry of the offers into a hidden ad button with a fill bar, and adds it
 * with its bee count to the list of PowerUpButtonsScript. OfferOf maps the offer's name to a
 * caption and a listener; a tap runs that listener and then hides the button. The list returned to
 * the caller has the same objects in the order of the offers.
 */
#include "scenes/PowerUpBuilder.h"

#include "apiary/ProcessManager.h"
#include "boosters/HoneyColorScript.h"
#include "boosters/PowerUpButtonFillBarScript.h"
#include "boosters/PowerUpButtonsScript.h"
#include "platform/Image.h"
#include "scenes/GamePlayManagers.h"
#include "scenes/InterfacePieces.h"

namespace buzz {

using namespace InterfaceStyle;

namespace {

constexpr glm::vec2 ButtonSize{260.0f, 150.0f};
constexpr float BarHeight = 24.0f;
// Under the goal, between the side columns.
constexpr float FirstRowY = -(GoalBottom + MinGap + ButtonSize.y * 0.5f);

struct Offer {
    std::string caption;
    Listener ask;
};

// What a button asks an ad for, by its offer's name in the offers file.
Offer OfferOf(const std::string& name, const GamePlayManagers& m) {
    const Ref<ProcessManager> process(m.process);
    if (name == "speed") return {"FAST AD", Call(process, &ProcessManager::SpeedIncreaseFunction)};
    if (name == "honey")
        return {"HONEY AD",
                Call(Ref<HoneyColorScript>(m.honey), &HoneyColorScript::HoneyColorChangeFunction)};
    // Only "x3" gives 3. Any other name that gets this far, "x2" included, gives 2.
    const int value = name == "x3" ? 3 : 2;
    return {"x" + std::to_string(value) + " AD", Call(process, [value](ProcessManager& apiary) {
                // The value has to be selected first, because CoinMultiplierFunction takes no
                // argument that would tell x2 from x3.
                apiary.SelectMultiplyValue(value);
                apiary.CoinMultiplierFunction();
            })};
}

} // namespace

std::vector<SceneObject*> BuildPowerUps(SceneObject& main, const OfferContent::PowerUps& offers,
                                        const GamePlayManagers& m) {
    PowerUpButtonsScript& draw = *m.powerUps;
    draw.timeDelayValue = static_cast<float>(offers.delaySeconds);
    std::vector<SceneObject*> buttons;
    for (std::size_t i = 0; i < offers.buttons.size(); ++i) {
        const OfferContent::PowerUp& offer = offers.buttons[i];
        // Even indexes stand left of the centre, odd ones right, and i / 2 is the row. Button 3 is
        // the right one of the second row: x is +(260 + MinGap) / 2, y is 150 + MinGap below the
        // first row.
        const float column = i % 2 == 0 ? -1.0f : 1.0f;
        const Box place{.anchor = {0.5f, 1.0f},
                        .offset = {column * (ButtonSize.x + MinGap) * 0.5f,
                                   FirstRowY - static_cast<float>(i / 2) * (ButtonSize.y + MinGap)},
                        .size = ButtonSize};
        Offer asked = OfferOf(offer.offer, m);
        // Made without a listener, since the tap handler below needs a Ref to the button's own
        // object, which exists only after this call.
        Button& button =
            Action(main, "PowerUp" + std::to_string(i), place, std::move(asked.caption), AdColor, nullptr);
        SceneObject& object = button.Object();
        button.AddListener([ask = std::move(asked.ask), self = Ref<SceneObject>(&object)] {
            ask();
            if (self) self->SetActive(false);
        });
        // The bar is anchored to the button's bottom edge, so the negative upper inset raises its
        // top: it runs from 10 to 34 units above the edge, which is BarHeight.
        Image& fill = UiKit::Bar(object, "Bar",
                                 Stretch{.max = {1.0f, 0.0f},
                                         .insetMin = {12.0f, 10.0f},
                                         .insetMax = {12.0f, -(BarHeight + 10.0f)}},
                                 Gold);
        object.Add<PowerUpButtonFillBarScript>().FillBar = &fill;
        object.SetActive(false);
        draw.powerupButton.push_back({&object, offer.beeCount});
        buttons.push_back(&object);
    }
    return buttons;
}

} // namespace buzz
