// One button of the mode selection screen: the mode's number, name, bees against its
// capacity and whether it is locked, finished or the one being played.
#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

namespace buzz {

class Image;
class SceneObject;
class TextLabel;

class ModeDetail : public Component {
  public:
    /// Bees hired against the bee capacity.
    Ref<Image> FillBar;
    /// Background; its object carries the button.
    Ref<Image> BGImage;
    /// Shows the mode's picture once the mode is complete.
    Ref<Image> ShapeFillBar;
    Ref<TextLabel> ModeNumberText;
    Ref<TextLabel> WorkerText;
    Ref<TextLabel> ModeNameText;
    /// Marks the mode being played.
    Ref<SceneObject> SelectedImage;
    /// The mode this button selects. Default 0.
    int ModeID = 0;
    /// Shown for a locked or unfinished mode.
    Ref<SceneObject> UncompleteIcon;
};

} // namespace buzz
