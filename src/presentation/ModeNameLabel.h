// Writes a mode button's name into its label from the mode the button stands for. The
// selection screen fills in names of open modes only; a locked mode keeps its name in
// view too, so the player sees what comes next.
#pragma once
#include "platform/Behaviour.h"
#include "platform/Ref.h"

#include <string>
#include <vector>

namespace buzz {

class TextLabel;

class ModeNameLabel : public Behaviour {
  public:
    /// Display names in mode order.
    std::vector<std::string> names;
    /// The label to fill.
    Ref<TextLabel> label;

  protected:
    // The button's mode is known once it is copied, before the screen first shows it.
    void OnStart() override;
};

} // namespace buzz
