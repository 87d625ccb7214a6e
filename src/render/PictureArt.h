// Interface pictures drawn from shapes in code, so the game ships no image files: coins,
// cash, honey, stars, ticks, locks, close crosses and the like, tinted by the image's
// colour, plus card backgrounds of the mode buttons and little views of each apiary's
// place. Names match whatever their case; an unknown picture name draws as the image's
// flat panel.
#pragma once
#include "platform/Color.h"
#include "platform/ScreenRect.h"

#include <string_view>
#include <vector>

namespace buzz {

class Painter;

class PictureArt {
  public:
    /// Draws a recognised picture inside `rect` (an icon kept square and centred, a card
    /// across all of it); false otherwise.
    static bool Draw(std::string_view picture, const ScreenRect& rect, const Color& tint, Painter& painter);
    /// Whether `picture` (in any case) is one Draw() knows.
    static bool Knows(std::string_view picture);
    static const std::vector<std::string_view>& Names();
};

} // namespace buzz
