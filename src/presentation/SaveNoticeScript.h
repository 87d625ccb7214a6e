// The notice that progress can't be saved: shown while the data folder cannot write what
// the game committed (a full disk, a read-only folder ...), with the reason, and hidden
// once a retry has written it. It sits on a canvas above every panel and loading screen.
#pragma once
#include "platform/Behaviour.h"
#include "platform/Ref.h"

#include <string>
#include <string_view>

namespace buzz {

class TextLabel;

class SaveNoticeScript : public Behaviour {
  public:
    static constexpr std::string_view Prefix = "Progress can't be saved: ";

    Ref<SceneObject> panel;
    Ref<TextLabel> label;

  protected:
    void OnStart() override { Show(); }
    void OnLateFrame() override { Show(); }

  private:
    void Show();
};

} // namespace buzz
