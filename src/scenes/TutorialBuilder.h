// The first-time tutorial over the game screen: a dimming holder that takes the taps
// while it shows, a card per step with its title and its button (NEXT, the last GOT IT),
// and the description the step's text is typed into, over the cards.
#pragma once

namespace buzz {

class SceneObject;
class TutorialScript;
struct TutorialContent;

/// Builds the holder "TutorialPanel" in `canvas`, hidden, with steps "Step[k]" whose
/// buttons are "NextButton", and fills `script`'s fields.
void BuildTutorial(SceneObject& canvas, const TutorialContent& content, TutorialScript& script);

} // namespace buzz
