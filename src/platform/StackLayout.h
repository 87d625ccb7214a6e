// Lays out the children of an interface rectangle in a column, top to bottom, in
// sibling order, so copies made at one place (the mode buttons) stand apart.
#pragma once
#include "platform/Behaviour.h"

namespace buzz {

class StackLayout : public Behaviour {
  public:
    /// Height of one row, design units. Default 220.
    float rowHeight = 220.0f;
    /// Gap between rows, design units. Default 20.
    float spacing = 20.0f;

    /// Places every child now (also done after every frame).
    void Arrange();

  protected:
    void OnLateFrame() override { Arrange(); }
};

} // namespace buzz
