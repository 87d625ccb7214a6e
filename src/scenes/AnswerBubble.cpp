/*
 * Assembles a hidden panel with a stretched, empty text child and hands both to a FeedbackLabel,
 * which is returned so that the caller can make it speak.
 */
#include "scenes/AnswerBubble.h"

#include "platform/Image.h"
#include "platform/SceneObject.h"
#include "platform/TextLabel.h"
#include "platform/UiKit.h"
#include "presentation/FeedbackLabel.h"
#include "scenes/InterfaceStyle.h"

namespace buzz {

using namespace InterfaceStyle;

FeedbackLabel& AnswerBubble(SceneObject& parent, const UiPlace& place) {
    SceneObject& bubble = UiKit::Panel(parent, "Feedback", place, PanelColor);
    Image& background = *bubble.Get<Image>();
    // Otherwise the panel's image would catch taps meant for what lies under it.
    background.raycastTarget = false;
    FeedbackLabel& answer = bubble.Add<FeedbackLabel>();
    answer.label = &UiKit::Label(bubble, "Text", Stretch{}, "", MinText, Gold);
    answer.background = &background;
    bubble.SetActive(false);
    return answer;
}

} // namespace buzz
