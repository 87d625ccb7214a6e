// The prize wheel's side of the game: labels every slot before a spin (the upgrade prices
// of the money slots, freshly drawn amounts of the cash slots, the boosters' labels) and
// shows the won prize on the prize panel.
#pragma once
#include "boosters/SpinWheelDetail.h"
#include "platform/Behaviour.h"
#include "platform/Ref.h"

#include <string>
#include <vector>

namespace buzz {

class SceneObject;

class SpinWheelScript : public Behaviour {
  public:
    /// The scene's wheel script; null while none is created.
    static SpinWheelScript* Instance;

    Ref<Image> RewardImage;
    Ref<TextLabel> RewardText;
    Ref<SceneObject> RewardPanel;
    /// The slots, indexed from 0.
    std::vector<SpinWheelDetail> spinWheelDetail;
    int CashRandom1 = 0;
    int CashRandom2 = 0;
    /// True when the next cash slot draws `CashRandom1`.
    bool check = true;

    /// Sets every slot's picture and label; draws new cash amounts.
    void WheelDetailSet();
    /// Shows slot `ID`'s prize on the prize panel.
    void RewardPanelDetail(int ID);

    /// The current mode's price of the upgrade a money slot pays: slots 0, 3 and 5 in turn.
    static std::string MoneyPrize(int slot);

  protected:
    void OnCreate() override;
    void OnRemove() override;
};

} // namespace buzz
