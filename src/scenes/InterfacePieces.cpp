#include "scenes/InterfacePieces.h"

#include "platform/ArtNames.h"
#include "platform/Image.h"

namespace buzz {

using namespace InterfaceStyle;

Listener SetShown(Ref<SceneObject> panel, bool shown) {
    return Call(panel, [shown](SceneObject& object) { object.SetActive(shown); });
}

SceneObject& Tick(SceneObject& parent, glm::vec2 anchor, glm::vec2 offset, float size) {
    SceneObject& tick =
        UiKit::Panel(parent, "Tick", Box{.anchor = anchor, .offset = offset, .size = {size, size}},
                     Colors::White, std::string(Picture::Tick));
    tick.Get<Image>()->raycastTarget = false;
    tick.SetActive(false);
    return tick;
}

Button& Action(SceneObject& parent, std::string name, const UiPlace& place, std::string caption, Color color,
               Listener listener) {
    Button& button = UiKit::MakeButton(parent, std::move(name), place, std::move(caption), color);
    if (listener) button.AddListener(std::move(listener));
    return button;
}

SceneObject& CloseButton(SceneObject& shade, Listener listener, glm::vec2 window) {
    constexpr float size = 90.0f;
    const Box place{.anchor = {0.5f, 0.5f},
                    .offset = window * 0.5f - glm::vec2(size * 0.5f + 14.0f),
                    .size = {size, size}};
    return Action(shade, "CloseButton", place, "X", CloseColor, std::move(listener)).Object();
}

SceneObject& Modal(SceneObject& parent, std::string name, std::string title, glm::vec2 size) {
    SceneObject& shade = UiKit::Panel(parent, std::move(name), Stretch{}, Shade);
    SceneObject& window = UiKit::Panel(shade, "Window", Box{.size = size}, PanelColor);
    window.Get<Image>()->raycastTarget = false;
    // Narrower than the window by the close button on each side, so the two never meet.
    UiKit::Label(shade, "Title",
                 Box{.offset = {0.0f, size.y * 0.5f - 90.0f}, .size = {size.x - 240.0f, 100.0f}},
                 std::move(title), 64.0f, Gold);
    shade.SetActive(false);
    return shade;
}

} // namespace buzz
