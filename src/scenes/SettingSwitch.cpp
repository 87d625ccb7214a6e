/*
 * Makes a button that flips one stored on/off preference and shows the result. The
 * StoredSwitchLook on the button holds the colours, the caption and the isOn query, and the tap
 * handler has it redraw after each write.
 */
#include "scenes/SettingSwitch.h"

#include "platform/Application.h"
#include "platform/Image.h"
#include "platform/TextLabel.h"
#include "presentation/StoredSwitchLook.h"

namespace buzz {

using namespace InterfaceStyle;

namespace {

// A lit face for on, a plain one for off; the caption says which as well.
constexpr Color OffColor{0.35f, 0.3f, 0.26f, 1.0f};

} // namespace

Button& SwitchButton(SceneObject& parent, std::string name, const UiPlace& place, StoredSwitch setting) {
    Button& button = Action(parent, std::move(name), place, setting.caption, OffColor, nullptr);
    StoredSwitchLook& look = button.Object().Add<StoredSwitchLook>();
    look.caption = setting.caption;
    look.isOn = setting.isOn;
    look.face = button.Object().Get<Image>();
    look.label = button.Object().GetInChildren<TextLabel>();
    look.onColor = BuyColor;
    look.offColor = OffColor;
    look.onText = CaptionOn(BuyColor);
    look.offText = CaptionOn(OffColor);
    if (look.label) look.label->fontSize = MinText + 4.0f;
    look.Show();
    // The key is a string_view, so the text behind it has to outlive the button.
    button.AddListener([key = setting.key, changed = setting.changed, isOn = setting.isOn,
                        shown = Ref<StoredSwitchLook>(&look)] {
        PreferenceStore& store = Application::Current()->Preferences();
        // The new value is the opposite of isOn, not of the stored number, so a missing key flips
        // correctly too: a setting that is on by default becomes 0.
        store.SetInt(key, isOn() ? 0 : 1);
        store.Save();
        if (shown) shown->Show();
        if (changed) changed();
    });
    return button;
}

} // namespace buzz
