// A short answer to a tap that could not do what it asked ("need 1.2 K more"): shown at
// once on its own bubble, held a moment, then faded out and hidden. A new answer
// replaces the one showing and starts the moment again.
#pragma once
#include "platform/Behaviour.h"
#include "platform/Color.h"
#include "platform/Ref.h"

#include <string>

namespace buzz {

class Image;
class TextLabel;

class FeedbackLabel : public Behaviour {
  public:
    /// The text of the answer.
    Ref<TextLabel> label;
    /// The bubble behind it; may be unset.
    Ref<Image> background;
    /// Scene seconds the answer stays fully shown, then fades over fadeSeconds.
    double holdSeconds = 1.6;
    double fadeSeconds = 0.4;

    /// Shows `text` from now on; an empty text shows nothing.
    void Show(std::string text);
    /// Whether an answer shows now.
    bool Showing() const;

  protected:
    void OnFrame() override;

  private:
    void SetOpacity(float opacity);

    double shownAt_ = 0.0;
    bool colorsTaken_ = false;
    Color labelColor_{1.0f};
    Color backgroundColor_{1.0f};
};

} // namespace buzz
