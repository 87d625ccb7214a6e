// The root of an interface tree: maps design units (a portrait phone's reference
// resolution) to screen pixels, matching the screen's width, height or a blend of both.
// Controls below it are laid out inside the screen's safe area, clear of a phone's notch,
// rounded corners and home bar; the world behind still fills the whole screen, and so do
// backdrops (an image stretched over all of the canvas).
#pragma once
#include "platform/Component.h"
#include "platform/ScreenRect.h"

#include <glm/glm.hpp>

namespace buzz {

class Canvas : public Component {
  public:
    /// Design size in units; default 1080 x 1920 (portrait phone).
    glm::vec2 referenceResolution{1080.0f, 1920.0f};
    /// 0 scales by the screen's width, 1 by its height, between blends them; default 0.5.
    float matchWidthOrHeight = 0.5f;
    /// Scales so the whole design fits the screen (the smaller of the width and height
    /// scales), whatever its shape; overrides matchWidthOrHeight. Default false.
    bool fitInside = false;
    /// Canvases with a higher order draw on top and take taps first; default 0.
    int sortOrder = 0;
    /// How much larger than their own size labels are drawn (see TextScale.h); default 1.
    float textScale = 1.0f;

    /// Screen pixels per design unit for the current safe area.
    float ScaleFactor() const;
    /// The screen's safe area in pixels (the whole screen where nothing hides its edges).
    ScreenRect Rect() const;
    /// The whole screen in pixels, what a backdrop covers.
    ScreenRect Screen() const;

  protected:
    /// Makes sure the world turns input into clicks once an interface exists.
    void OnCreate() override;
};

} // namespace buzz
