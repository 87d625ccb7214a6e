// The extra bee, a bonus bee: every TimeRequired seconds it sets out on its flight route,
// and at the route's end it hides again. A tap on it while it flies opens the extra-bee
// offer of the upgrade panel (coins, or a speed boost) over a blocked top bar.
#pragma once
#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace buzz {

class CurrencyManager;
class PathFollower;
class SceneObject;
class TapTarget;

class ExtraQueenBee : public Behaviour {
  public:
    /// Shown over the top bar when the bee is tapped; the offer panel hides it again.
    Ref<SceneObject> TopBarBlocker;
    /// The upgrade panel's manager, which shows the offer.
    Ref<CurrencyManager> currencymanager;
    /// Flies the bee along its route; the route and its speed come from the scene.
    Ref<PathFollower> pathFollower;
    /// The visible bee, switched off between flights with its tap target.
    Ref<SceneObject> ExtraBeeBody;
    /// The tap target, off while the bee is not out; its object carries the tag "ExtraBee".
    Ref<TapTarget> beecollider;
    /// Seconds between two flights; default 30.
    float TimeRequired = 30.0f;

    /// The tap on the bee: it hides, its tap volume goes off until the next flight and the
    /// offer opens. Nothing happens while the bee is not out.
    void Tapped();
    /// Shown and tappable: out on its route and not yet tapped.
    bool Flying() const;
    /// Flights begun since the scene started.
    int Flights() const { return flights_; }

  protected:
    void OnStart() override;
    void OnFrame() override;

  private:
    Sequence TimeDelay();
    void Hide();

    int flights_ = 0;
};

} // namespace buzz
