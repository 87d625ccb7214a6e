// How a settings switch looks: its setting over "ON" or "OFF" in words, never by colour
// alone, on a lit or a plain face. Shown again each time the switch comes into view, so a
// setting that follows the system (reduced motion) reads as it is in force.
#pragma once
#include "platform/Behaviour.h"
#include "platform/Color.h"
#include "platform/Ref.h"

#include <functional>
#include <string>

namespace buzz {

class Image;
class TextLabel;

class StoredSwitchLook : public Behaviour {
  public:
    std::string caption;
    /// The setting in force now.
    std::function<bool()> isOn;
    Ref<Image> face;
    Ref<TextLabel> label;
    Color onColor{1.0f}, offColor{1.0f};
    /// The caption's colour on each face.
    Color onText{1.0f}, offText{1.0f};

    static std::string Caption(const std::string& caption, bool on);
    void Show();

  protected:
    void OnActivate() override { Show(); }
};

} // namespace buzz
