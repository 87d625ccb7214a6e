// The colours and the window size the interface panels share.
#pragma once
#include "platform/Color.h"

#include <glm/glm.hpp>

namespace buzz::InterfaceStyle {

inline constexpr Color PanelColor{0.16f, 0.12f, 0.08f, 0.92f};
inline constexpr Color RowColor{0.98f, 0.9f, 0.7f, 1.0f};
inline constexpr Color BuyColor{0.3f, 0.7f, 0.3f, 1.0f};
inline constexpr Color AdColor{0.25f, 0.5f, 0.9f, 1.0f};
inline constexpr Color CloseColor{0.85f, 0.25f, 0.2f, 1.0f};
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
/// Modal windows' size, design units.
inline constexpr glm::vec2 WindowSize{900.0f, 1100.0f};

} // namespace buzz::InterfaceStyle
