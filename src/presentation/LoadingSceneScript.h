// The start scene: loads the saved progress, takes the stored mode and loads the game
// scene in the background behind a bar that stops at one half.
#pragma once
#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace buzz {

class Image;

class LoadingSceneScript : public Behaviour {
  public:
    /// The loading bar.
    Ref<Image> FillBar;

    /// Runs every frame until the game scene has replaced this one.
    Sequence LoadScene();

  protected:
    void OnStart() override;
};

} // namespace buzz
