// The bubble that answers a tap which could not do what it asked: a dark pill with gold
// text, hidden until it has something to say, taking no taps.
#pragma once
#include "scenes/InterfacePlace.h"

namespace buzz {

class FeedbackLabel;
class SceneObject;

/// A child "Feedback" of `parent` at `place`, with its text on the child "Text".
FeedbackLabel& AnswerBubble(SceneObject& parent, const UiPlace& place);

} // namespace buzz
