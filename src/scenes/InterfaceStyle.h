// The colours, sizes and the main places the interface panels share.
#pragma once
#include "platform/Color.h"

#include <glm/glm.hpp>

namespace buzz::InterfaceStyle {

inline constexpr Color PanelColor{0.16f, 0.12f, 0.08f, 0.92f};
inline constexpr Color RowColor{0.98f, 0.9f, 0.7f, 1.0f};
/// Button faces dark enough for a white caption to read on them.
inline constexpr Color BuyColor{0.13f, 0.45f, 0.13f, 1.0f};
inline constexpr Color AdColor{0.16f, 0.33f, 0.75f, 1.0f};
inline constexpr Color CloseColor{0.7f, 0.15f, 0.12f, 1.0f};
/// The tag behind a price: dark enough for the red "MAX" to read on it.
inline constexpr Color PriceTag{0.1f, 0.06f, 0.03f, 1.0f};
/// The goal display over the world.
inline constexpr Color GoalColor{0.1f, 0.08f, 0.05f, 0.85f};
inline constexpr Color Gold{1.0f, 0.8f, 0.2f, 1.0f};
inline constexpr Color Ink{0.25f, 0.15f, 0.05f, 1.0f};
inline constexpr Color Caption{0.85f, 0.85f, 0.8f, 0.9f};
/// The shade behind a modal window, and the dimming over a blocked top bar.
inline constexpr Color Shade{0.0f, 0.0f, 0.0f, 0.55f};
inline constexpr Color Dimming{0.0f, 0.0f, 0.0f, 0.3f};
/// Sizes a phone player can use, in design units. The smallest phone we lay out for
/// (360 x 640 CSS px) shows the 1080 x 1920 design at a third of its size, so one CSS px
/// there is three units: a thumb needs 44 px, neighbours 8 px apart, text 12 px, and the
/// numbers that matter (money, prices, goal counts) 16 px.
inline constexpr float MinTouch = 132.0f;
inline constexpr float MinGap = 24.0f;
inline constexpr float MinText = 36.0f;
inline constexpr float NumberText = 48.0f;
/// The widest the main interface gets: a phone's width, centred in a wider window.
inline constexpr float ColumnWidth = 1080.0f;
/// Heights from the top of the main interface: the top bar, and the goal display under it.
inline constexpr float TopBarHeight = 200.0f;
inline constexpr float GoalBottom = 484.0f;
/// Modal windows' size, design units.
inline constexpr glm::vec2 WindowSize{900.0f, 1100.0f};

} // namespace buzz::InterfaceStyle
