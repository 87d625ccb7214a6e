// The settings' export and import of progress. Export hands the code of the progress as
// it stands to the device's backup place and says where it went. Import takes a code
// from there (at once from a file, later from the page's paste field or file picker),
// refuses a damaged, foreign or newer one with the reason and changes nothing, and
// otherwise asks first; a yes restarts the game into the imported progress.
#pragma once
#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "progression/BackupCode.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace buzz {

class TextLabel;

class BackupManager : public Behaviour {
  public:
    /// The scene's manager; null while none is created.
    static BackupManager* Instance;

    /// The backup window and what it shows.
    Ref<SceneObject> Panel;
    Ref<TextLabel> MessageText;
    /// Shown while an imported code waits for the answer.
    Ref<SceneObject> YesButton;
    Ref<SceneObject> NoButton;
    /// Shown with any other message.
    Ref<SceneObject> OkButton;
    /// The apiaries' names in mode order, for the import question.
    std::vector<std::string> ModeNames;

    void ExportProgress();
    void ImportProgress();
    /// A code the player gave, from `from` (a path, the page): refused with its reason, or
    /// asked about.
    void Offer(std::string_view code, std::string from);
    /// Yes: the game restarts into the code's progress.
    void Confirm();
    /// No, OK or the cross: the window closes and nothing changes.
    void Close();
    /// Whether an imported code waits for the answer.
    bool Asking() const { return pending_.has_value(); }

  protected:
    void OnCreate() override;
    void OnRemove() override;

  private:
    void Show(std::string message, bool asking);

    std::optional<BackupContents> pending_;
    std::string pendingFrom_;
};

} // namespace buzz
