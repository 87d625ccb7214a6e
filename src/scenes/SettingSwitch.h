// A switch of the settings panel for one stored on/off setting: a button that says its
// setting and its state in words (see StoredSwitchLook), and flips the stored value.
#pragma once
#include "scenes/InterfacePieces.h"

#include <functional>
#include <string>
#include <string_view>

namespace buzz {

struct StoredSwitch {
    /// Preference key: 1 on, 0 off; a missing key follows `isOn`'s own default.
    std::string_view key;
    /// What the switch sets, as its caption's first line says it.
    std::string caption;
    /// The setting in force now.
    std::function<bool()> isOn;
    /// Heard after each flip, once the new value is stored; may be empty.
    Listener changed;
};

/// A switch at `place` in `parent`, named `name`.
Button& SwitchButton(SceneObject& parent, std::string name, const UiPlace& place, StoredSwitch setting);

} // namespace buzz
