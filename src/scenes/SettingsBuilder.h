// The settings window's contents. Its first page: a row for the sound, music and
// vibration switches, a row of the accessibility switches (reduced motion, larger text)
// and MORE. The More page: rating the game and more games (both open a web page through
// the ad manager), the statistics button, a row kept for backing progress up, and the game
// reset, which wipes every mode's progress and so asks once more first. Both pages' controls
// are children of the window itself, so each keeps its path whichever page shows.
#pragma once
#include "platform/Ref.h"

namespace buzz {

class CurrencyManager;
class LargeTextScript;
class SceneObject;
class SoundScript;

struct SettingsWiring {
    CurrencyManager& currency;
    /// Told when the larger-text switch flips.
    Ref<LargeTextScript> largeText;
    /// Plays the sounds and keeps the sound switches' icons.
    SoundScript& sound;
    /// The statistics panel (hidden), which the More page's statistics button opens.
    SceneObject& statistics;
};

struct Settings {
    SceneObject& rateUsButton;
    SceneObject& moreFunButton;
    SceneObject& resetButton;
    /// The question over the settings' own buttons; it takes their taps until answered.
    SceneObject& resetConfirm;
    /// The first page's row of the sound, music and vibration switches.
    SceneObject& soundSwitches;
    SceneObject& reducedMotionButton;
    SceneObject& largeTextButton;
    SceneObject& moreButton;
    /// The More page's rows for the statistics button and for the backup's export and import.
    SceneObject& statisticsRow;
    /// Opens the statistics panel over the settings.
    SceneObject& statisticsButton;
    SceneObject& backupRow;
    SceneObject& backButton;
};

/// Fills the window `settings` (made hidden beforehand, so the menu button can open it).
Settings BuildSettings(SceneObject& settings, const SettingsWiring& wiring);

} // namespace buzz
