// Small makers for the interface objects the scene builders lay out: panels, labels,
// images, bars and buttons, each with its UiRect placed by anchors in design units
// (a 1080 x 1920 portrait screen).
#pragma once
#include "platform/Color.h"

#include <glm/glm.hpp>
#include <string>

namespace buzz {

class Button;
class Image;
class SceneObject;
class TextLabel;
class UiRect;
class World;

/// Where a control sits in its parent: a fixed-size box at an anchor, or stretched.
struct UiPlace {
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    /// Fixed size, design units (ignored when stretched).
    glm::vec2 size{100.0f};
    /// Offset of the centre from the anchor (fixed), design units.
    glm::vec2 offset{0.0f};
    bool stretch = false;
    /// Insets of a stretched control: lower-left and upper-right (positive inwards).
    glm::vec2 insetMin{0.0f}, insetMax{0.0f};

    static UiPlace At(glm::vec2 anchor, glm::vec2 offset, glm::vec2 size);
    static UiPlace Fill(glm::vec2 min = glm::vec2(0.0f), glm::vec2 max = glm::vec2(1.0f),
                        glm::vec2 insetMin = glm::vec2(0.0f), glm::vec2 insetMax = glm::vec2(0.0f));
};

class UiKit {
  public:
    /// An empty rectangle (a group); takes no taps.
    static SceneObject& Group(SceneObject& parent, std::string name, const UiPlace& place);
    /// A flat coloured or pictured block that blocks taps below it.
    static SceneObject& Panel(SceneObject& parent, std::string name, const UiPlace& place, Color color,
                              std::string picture = {});
    static TextLabel& Label(SceneObject& parent, std::string name, const UiPlace& place, std::string text,
                            float fontSize = 40.0f, Color color = Colors::White);
    /// A bar filled from the left on a darker background; returns the fill image (child "Fill").
    static Image& Bar(SceneObject& parent, std::string name, const UiPlace& place, Color color,
                      float fill = 0.0f);
    /// A button with a caption label (child "Label").
    static Button& MakeButton(SceneObject& parent, std::string name, const UiPlace& place,
                              std::string caption, Color color);
    static UiRect& RectOf(SceneObject& object);
    /// A full-screen loading panel on its own canvas with a title at `titleY` above the
    /// centre; returns the panel.
    static SceneObject& LoadingScreen(World& world, std::string title, float titleY, float fontSize);
};

} // namespace buzz
