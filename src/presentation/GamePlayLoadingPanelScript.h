// The game scene's loading panel: it takes over the bar at one half and fills it in
// steps over the first 7 s, while the apiary and the panel start up behind it.
#pragma once
#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace buzz {

class Image;
class SceneObject;

class GamePlayLoadingPanelScript : public Behaviour {
  public:
    /// The bar's share when the panel opens, where the loading screen before it stopped.
    static constexpr float OpeningFill = 0.5f;

    Ref<SceneObject> LoadingPanel;
    /// The panel's bar.
    Ref<Image> FillBar;

    /// 0.5, 0.6 at 2 s, 0.8 at 4 s, 1 at 6 s; the panel closes at 7 s.
    Sequence TimeDelay();

  protected:
    void OnStart() override;
};

} // namespace buzz
