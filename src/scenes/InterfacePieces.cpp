/*
 * Builds interface pieces on top of one another: a message is a modal plus a text and a closing
 * cross, the cross is an action button, and an action button gets its caption colour and click
 * sound here. Ticks and modals start hidden, and whoever makes them decides what shows them. Calls
 * that open or close a panel go through listeners that look at their target at the moment of the
 * tap.
 */
#include "scenes/InterfacePieces.h"

#include "platform/ArtNames.h"
#include "platform/Image.h"
#include "platform/TextLabel.h"
#include "presentation/SoundClipIndex.h"
#include "presentation/SoundScript.h"

#include <algorithm>
#include <cmath>

namespace buzz {

using namespace InterfaceStyle;

// `shown` is fixed when the listener is made, so this is no toggle: opening and closing a panel
// take two listeners.
Listener SetShown(Ref<SceneObject> panel, bool shown) {
    return Call(panel, [shown](SceneObject& object) { object.SetActive(shown); });
}

// Every tick is born with the name "Tick"; a caller with several under one parent renames them to
// tell their paths apart.
SceneObject& Tick(SceneObject& parent, glm::vec2 anchor, glm::vec2 offset, float size) {
    SceneObject& tick =
        UiKit::Panel(parent, "Tick", Box{.anchor = anchor, .offset = offset, .size = {size, size}},
                     Colors::White, std::string(Picture::Tick));
    tick.Get<Image>()->raycastTarget = false;
    tick.SetActive(false);
    return tick;
}

void AddClickSound(Button& button) {
    // The sound manager belongs to the game scene and may be made after the button.
    button.AddListener([] {
        // Without a sound manager the tap is simply silent.
        if (SoundScript::instance) SoundScript::instance->PlaySoundFunction(SoundClipIndex::Tap);
    });
}

namespace {

// Turns an sRGB channel from 0 to 1 into linear light: a straight line near black, a power curve
// above. A channel of 0.5 gives about 0.21, so averaging the raw values would overrate mid tones.
float Channel(float c) {
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

// The weights add up to 1, so black gives 0 and white gives 1; green counts most and alpha is
// ignored.
float Lightness(Color c) {
    return 0.2126f * Channel(c.x) + 0.7152f * Channel(c.y) + 0.0722f * Channel(c.z);
}

} // namespace

Color CaptionOn(Color face) {
    // Whichever of ink and white stands out more from the face, as the eye weighs lightness.
    const float light = Lightness(face), ink = Lightness(Ink);
    // Compares two contrast ratios, face over ink and white over face, where 1.05 is white's
    // lightness plus 0.05. If ink were pure black, a face of lightness 0.5 would give 11 against
    // 1.9 and take ink, while one of 0.1 would give 3 against 7 and take white. A tie goes to
    // white.
    return (light + 0.05f) / (ink + 0.05f) > 1.05f / (light + 0.05f) ? Ink : Colors::White;
}

Button& Action(SceneObject& parent, std::string name, const UiPlace& place, std::string caption, Color color,
               Listener listener) {
    UiPlace touchable = place;
    // Works on each axis alone, so a wide but low button grows only in height. A stretched place
    // takes its size from its parent and is left as it is.
    if (!touchable.stretch) touchable.size = glm::max(touchable.size, glm::vec2(MinTouch));
    Button& button = UiKit::MakeButton(parent, std::move(name), touchable, std::move(caption), color);
    if (TextLabel* label = button.Object().GetInChildren<TextLabel>()) {
        label->color = CaptionOn(color);
        // A lone symbol ("+", "X") is small for its size: it gets a larger glyph.
        label->fontSize = label->text.size() == 1 ? SymbolText : std::max(label->fontSize, MinText);
    }
    AddClickSound(button);
    if (listener) button.AddListener(std::move(listener));
    return button;
}

SceneObject& CloseButton(SceneObject& shade, Listener listener, glm::vec2 window) {
    // Half the window reaches from the centre to the top-right corner, then half the button and
    // the inset lead back inside. `window` must equal the size given to Modal, or the cross misses
    // the corner.
    const Box place{.anchor = {0.5f, 0.5f},
                    .offset = window * 0.5f - glm::vec2(MinTouch * 0.5f + CloseInset),
                    .size = glm::vec2(MinTouch)};
    return Action(shade, "CloseButton", place, "X", CloseColor, std::move(listener)).Object();
}

SceneObject& Modal(SceneObject& parent, std::string name, std::string title, glm::vec2 size) {
    SceneObject& shade = UiKit::Panel(parent, std::move(name), Stretch{}, Shade);
    SceneObject& window = UiKit::Panel(shade, "Window", Box{.size = size}, PanelColor);
    // Taps are not caught by the window's own picture, only by the shade and by controls placed on
    // it.
    window.Get<Image>()->raycastTarget = false;
    // Narrower than the window by the close button and its spacing on each side, so the
    // two never meet.
    const float besideCross = 2.0f * (MinTouch + CloseInset + MinGap);
    UiKit::Label(shade, "Title",
                 Box{.offset = {0.0f, size.y * 0.5f - 90.0f}, .size = {size.x - besideCross, 100.0f}},
                 std::move(title), 64.0f, Gold);
    shade.SetActive(false);
    return shade;
}

MessageWindow Message(SceneObject& parent, std::string name, std::string title) {
    // Given to both the modal and the cross so they agree. At this height the title spans 120 to
    // 220 above the centre and the text ends at 90, so they stay apart.
    constexpr glm::vec2 size{760.0f, 520.0f};
    SceneObject& panel = Modal(parent, std::move(name), std::move(title), size);
    TextLabel& text = UiKit::Label(panel, "Message", Box{.offset = {0.0f, -20.0f}, .size = {640.0f, 220.0f}},
                                   "", NumberText, Colors::White);
    // Closing only hides the panel, so the same message can be shown again.
    SceneObject& close = CloseButton(panel, SetShown(&panel, false), size);
    return {panel, text, close};
}

} // namespace buzz
