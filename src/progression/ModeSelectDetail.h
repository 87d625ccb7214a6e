// The mode selection screen: one button per mode, built 3 s after the scene starts,
// showing locks and progress; an unlocked mode's button loads that mode.
#pragma once
#include "platform/Behaviour.h"
#include "platform/Listeners.h"
#include "platform/Ref.h"
#include "platform/Template.h"
#include "progression/ModeSelect.h"

#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace buzz {

class Image;
class SceneObject;

class ModeSelectDetail : public Behaviour {
  public:
    /// Name and picture per mode.
    std::vector<ModeSelect> modeSelect;
    /// One mode button, carrying a ModeDetail and a Button.
    Template ModeObject;
    /// The interface rectangle that holds the buttons.
    Ref<SceneObject> canvasPosition;
    /// Background picture names of a locked and an unlocked button.
    std::string LockedSprite;
    std::string UnlockSprite;
    /// Loading panel with a bar (child "LoadingBarBG/Image").
    Ref<SceneObject> LoadingPanel;
    /// The buttons made, in mode order.
    std::vector<Ref<SceneObject>> Btn;
    /// Offset of each button's layout position from the one before, design units;
    /// default one row of 260 down.
    glm::vec2 ButtonStep{0.0f, -260.0f};
    /// Told once the buttons of every mode have been made.
    Listeners buttonsMade;

    /// Updates every button from the stored progress.
    void ModeDataSetFunction();
    /// Loads mode `ID` (the stored start mode stays).
    void ModeChangeFunction(int ID);
    /// Waits 1 s, then loads "CLoadingScene".
    Sequence LoadModeTimeDelay();

  protected:
    void OnStart() override;

  private:
    Sequence BuildTimeDelay();
    /// Steps shared by the build and the refresh for button `i`.
    void ShowMode(int i, SceneObject& button, bool refresh);
};

} // namespace buzz
