// What a player sees of the interface in one drawn frame: the controls a finger can
// reach (each the top-most control at its own centre), and the labels nothing is drawn
// over, each with the height its text is drawn at and the colour the frame (world
// included) puts under its centre. Sizes in screen pixels, the sim's CSS pixels.
#pragma once
#include "platform/Color.h"
#include "platform/ScreenRect.h"
#include "render/DrawList.h"
#include "render/GlyphAtlas.h"

#include <string>
#include <vector>

namespace buzz {

class SceneObject;
class TextLabel;
class World;

struct SeenControl {
    std::string path;
    ScreenRect rect;
    /// The panel or window it belongs to: the nearest laid-out ancestor, or that
    /// ancestor's window when it is a modal's shade, or its canvas's safe area.
    ScreenRect container;
};

struct SeenLabel {
    std::string path;
    const TextLabel* label = nullptr;
    ScreenRect rect;
    /// Glyph height as drawn, after a text too wide for its box is shrunk to fit.
    float textHeight = 0.0f;
    /// The text's colour blended by its alpha over what lies under it, and that.
    Color text{1.0f};
    Color under{1.0f};
    /// The caption of a dimmed control, faded on purpose.
    bool dimmed = false;
};

/// Text standing in the world, such as an earning pop-up.
struct SeenWorldText {
    std::string path;
    std::string text;
    /// Glyph height as drawn through the camera.
    float textHeight = 0.0f;
};

struct LayoutSight {
    ScreenRect screen;
    std::vector<SeenControl> controls;
    std::vector<SeenLabel> labels;
    std::vector<SeenWorldText> worldTexts;
};

/// Looks at the frame `list` holds, drawn from `world`, with the font `atlas` measures.
LayoutSight Look(World& world, const DrawList& list, const GlyphAtlas& atlas);

/// The contrast ratio of two opaque colours, 1 to 21.
float Contrast(const Color& a, const Color& b);

/// The gap between two rectangles: the larger of their horizontal and vertical
/// separations, negative when they overlap.
float Gap(const ScreenRect& a, const ScreenRect& b);

bool Inside(const ScreenRect& inner, const ScreenRect& outer, float slack = 0.5f);

} // namespace buzz
