/*
 * Asks the setting's callback once and paints face, words and text colour from that one answer; a
 * missing callback reads as off.
 */
#include "presentation/StoredSwitchLook.h"

#include "platform/Image.h"
#include "platform/TextLabel.h"

namespace buzz {

std::string StoredSwitchLook::Caption(const std::string& caption, bool on) {
    return caption + (on ? "\nON" : "\nOFF");
}

void StoredSwitchLook::Show() {
    const bool on = isOn && isOn();
    if (face) face->color = on ? onColor : offColor;
    if (label) {
        label->text = Caption(caption, on);
        label->color = on ? onText : offText;
    }
}

} // namespace buzz
