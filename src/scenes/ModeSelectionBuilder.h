// The mode selection window's contents: the list the mode buttons are copied into (3 s
// in), the button template with its card, number, name, bees and finished picture, and
// the closing cross.
#pragma once

namespace buzz {

struct GameContent;
class ModeSelectDetail;
class SceneObject;

struct ModeSelection {
    /// Where the mode buttons are copied to.
    SceneObject& list;
    SceneObject& closeButton;
};

/// Fills the window `screen` (made hidden beforehand, so the modes button can open it).
ModeSelection BuildModeSelection(SceneObject& screen, const GameContent& content, ModeSelectDetail& selector);

} // namespace buzz
