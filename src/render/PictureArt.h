// Interface pictures drawn from shapes in code, so the game ships no image files: coins,
// cash, honey, stars, ticks, locks, close crosses and the like, tinted by the image's
// colour. An unknown picture name draws as the image's flat panel.
#pragma once
#include "platform/Color.h"
#include "platform/ScreenRect.h"

#include <string_view>
#include <vector>

namespace buzz {

class Painter;

class PictureArt {
  public:
    /// Draws a recognised picture inside `rect` (kept square, centred); false otherwise.
    static bool Draw(std::string_view picture, const ScreenRect& rect, const Color& tint, Painter& painter);
    static const std::vector<std::string_view>& Names();
};

} // namespace buzz
