// The settings window's contents: rating the game and more games (both open a web page
// through the ad manager), the game reset, which wipes every mode's progress and so asks
// once more first, and the closing cross.
#pragma once

namespace buzz {

class CurrencyManager;
class SceneObject;
class SoundScript;

struct Settings {
    SceneObject& rateUsButton;
    SceneObject& moreFunButton;
    SceneObject& resetButton;
    /// The question over the settings' own buttons; it takes their taps until answered.
    SceneObject& resetConfirm;
};

/// Fills the window `settings` (made hidden beforehand, so the menu button can open it).
Settings BuildSettings(SceneObject& settings, CurrencyManager& currency, SoundScript& sound);

} // namespace buzz
