// The honey booster: for some seconds after an ad every honey of the apiary shows in the
// booster's colours and each delivery's pop-up announces a bonus on top of the earning.
// The money credited stays the earning times the coin multiplier.
#pragma once
#include "boosters/HoneyColors.h"
#include "platform/Behaviour.h"
#include "platform/Ref.h"

#include <memory>
#include <vector>

namespace buzz {

class Material;
class SceneObject;
class TextLabel;

class HoneyColorScript : public Behaviour {
  public:
    /// The scene's honey booster; null while none is created.
    static HoneyColorScript* Instance;

    /// The offer panel and the top-bar blocker; both hidden when the booster is paid.
    Ref<SceneObject> HoneyColorChangePanel;
    Ref<SceneObject> TopBarPanel;
    /// The usual honey and the booster's.
    HoneyColors FirstHoneyColor{{1.0f, 0.72f, 0.1f, 1.0f},
                                {1.0f, 0.84f, 0.4f, 1.0f},
                                {1.0f, 0.95f, 0.75f, 1.0f},
                                {0.85f, 0.5f, 0.05f, 1.0f}};
    HoneyColors SecondHoneyColor{{0.95f, 0.35f, 0.6f, 1.0f},
                                 {1.0f, 0.6f, 0.8f, 1.0f},
                                 {1.0f, 0.9f, 0.95f, 1.0f},
                                 {0.7f, 0.15f, 0.4f, 1.0f}};
    /// The honey in hives and jars, and the drops' (all shared: each change shows at once).
    std::vector<std::shared_ptr<Material>> HoneyMaterial;
    std::shared_ptr<Material> DropMaterial;
    /// The countdown display and its text.
    Ref<SceneObject> HoneyTimerObject;
    Ref<TextLabel> HoneyTimerText;
    /// Seconds one payment adds. Default 10.
    float HoneyColorTimeDelayValue = 10.0f;
    /// The bonus in percent of the earning. Default 5.
    float Production_Persentage = 5.0f;
    /// The bonus each pop-up adds; 0 while the booster is not running.
    float CalculateValue = 0.0f;
    /// Remaining seconds; 0 while the booster is not running.
    float tempHoneyTimerValue = 0.0f;

    /// Asks for an ad that pays the booster.
    void HoneyColorChangeFunction();
    /// Pays the booster: the second colours, the bonus from the earning now, and its time.
    void HoneyColorChangeWatchAdFunction();
    /// The countdown; the usual colours and no bonus at its end.
    Sequence ColorChangeTimeDelay();

  protected:
    void OnCreate() override;
    void OnStart() override;
    void OnRemove() override;

  private:
    void Paint(const HoneyColors& colors);
};

} // namespace buzz
