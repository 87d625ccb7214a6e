#include "scenes/TutorialBuilder.h"

#include "platform/Image.h"
#include "platform/TextLabel.h"
#include "presentation/TutorialScript.h"
#include "scenes/InterfacePieces.h"
#include "scenes/TutorialContent.h"

#include <string>

namespace buzz {

using namespace InterfaceStyle;

namespace {

// The card stands over the apiary, clear of the goal above and the upgrade rows below on
// the design's screen, so what a step speaks of can be seen around it.
constexpr glm::vec2 CardSize{960.0f, 600.0f};
constexpr glm::vec2 CardOffset{0.0f, 140.0f};

} // namespace

void BuildTutorial(SceneObject& canvas, const TutorialContent& content, TutorialScript& script) {
    SceneObject& holder = UiKit::Panel(canvas, "TutorialPanel", Stretch{}, Dimming);
    const Ref<TutorialScript> tutorial(&script);
    for (size_t k = 0; k < content.steps.size(); ++k) {
        SceneObject& card =
            UiKit::Panel(holder, "Step", Box{.offset = CardOffset, .size = CardSize}, PanelColor);
        UiKit::Label(card, "Title", Box{.offset = {0.0f, 225.0f}, .size = {CardSize.x - 80.0f, 90.0f}},
                     content.steps[k].title, 60.0f, Gold);
        const bool last = k + 1 == content.steps.size();
        Action(card, "NextButton", Box{.offset = {0.0f, -200.0f}, .size = {420.0f, 140.0f}},
               last ? "GOT IT!" : "NEXT", BuyColor, Call(tutorial, &TutorialScript::SkipButton));
        card.SetActive(false);
        script.Tutorial.emplace_back(&card);
        script.textArray.push_back(content.steps[k].text);
    }
    // Over the cards, where each card leaves room between its title and its button.
    TextLabel& description =
        UiKit::Label(holder, "Description",
                     Box{.offset = CardOffset + glm::vec2(0.0f, 20.0f), .size = {CardSize.x - 80.0f, 290.0f}},
                     "", 44.0f, Colors::White);
    script.StepLabel = &UiKit::Label(
        holder, "StepLabel", Box{.offset = CardOffset + glm::vec2(-340.0f, -200.0f), .size = {200.0f, 70.0f}},
        "1 / " + std::to_string(content.steps.size()), NumberText, Colors::White);
    // On a dark tag of its own, as the prices are.
    Image& tag = script.StepLabel->Object().Add<Image>();
    tag.color = PriceTag;
    tag.raycastTarget = false;
    script.TutorialPanel = &holder;
    script.Description = &description;
    holder.SetActive(false);
}

} // namespace buzz
