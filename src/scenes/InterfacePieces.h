// The pieces every interface panel is made of: action buttons, ticks, modal windows with
// their closing crosses, and the taps that call into the scene's managers or show and hide
// a panel.
#pragma once
#include "platform/Assert.h"
#include "platform/Button.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "scenes/InterfacePlace.h"
#include "scenes/InterfaceStyle.h"

#include <functional>
#include <string>

namespace buzz {

class TextLabel;

using Listener = Button::Listener;

/// A tap that calls into a manager (or panel) the scene made; the scene keeps them while
/// its buttons can be tapped, so a missing one is a wiring mistake.
template <class T, class Step> Listener Call(Ref<T> target, Step step) {
    return [target, step] {
        BUZZ_ASSERT(target, "a button calls into an object the scene no longer has");
        if (target) std::invoke(step, *target);
    };
}

/// A tap that shows or hides a panel of the scene.
Listener SetShown(Ref<SceneObject> panel, bool shown);

/// A hidden tick picture, square, that takes no taps.
SceneObject& Tick(SceneObject& parent, glm::vec2 anchor, glm::vec2 offset, float size = 56.0f);

/// The click a player hears on a tap of `button`; added before its other listeners, so a
/// sound of what the tap does plays over it.
void AddClickSound(Button& button);

/// The caption colour that reads best on a button of colour `face`: ink or white.
Color CaptionOn(Color face);

/// A button with a caption in the colour that reads on it and a click; a fixed-size one
/// is made at least a thumb's size. `listener` may be empty.
Button& Action(SceneObject& parent, std::string name, const UiPlace& place, std::string caption, Color color,
               Listener listener);

/// Glyph height of a caption that is a single symbol; design units.
inline constexpr float SymbolText = 72.0f;

/// How far the closing cross sits inside its window's corner; design units.
inline constexpr float CloseInset = 14.0f;

/// A closing cross inside the top-right corner of a modal's window (a child of the shade,
/// so its path stays "Panel/CloseButton"), clear of the top bar behind the shade.
SceneObject& CloseButton(SceneObject& shade, Listener listener,
                         glm::vec2 window = InterfaceStyle::WindowSize);

/// A hidden shade over everything below it with a window in the middle and a title at its top.
SceneObject& Modal(SceneObject& parent, std::string name, std::string title,
                   glm::vec2 size = InterfaceStyle::WindowSize);

/// A small modal that answers a purchase: its text in the middle and a closing cross.
struct MessageWindow {
    SceneObject& panel;
    TextLabel& text;
    SceneObject& closeButton;
};
MessageWindow Message(SceneObject& parent, std::string name, std::string title);

} // namespace buzz
