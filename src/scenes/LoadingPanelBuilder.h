// The two loading panels over the whole interface: the one a mode change shows, and the
// one the game scene opens with.
#pragma once

namespace buzz {

struct GamePlayManagers;
class Image;
class SceneObject;

struct LoadingPanel {
    SceneObject& panel;
    /// "LoadingBarBG/Image".
    Image& bar;
    /// A second bar straight under the panel, "Image" (stepping back a mode fills that one).
    Image& directBar;
};

struct LoadingPanels {
    LoadingPanel mode;
    LoadingPanel game;
};

/// Made last, so they lie over everything and take every tap.
LoadingPanels BuildLoadingPanels(SceneObject& canvas, const GamePlayManagers& managers);

} // namespace buzz
