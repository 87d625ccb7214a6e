// Every reward a player earns by watching a rewarded ad goes through here: a watch-ad
// button asks for an ad with its reward kind, and when the ad has earned its reward the
// kind of the latest request is paid by the manager that owns it. The reward kinds are
// listed once, in RewardKinds. A reward that arrives while the ad is still on screen is
// paid once the player is back in the game.
//
// Every watch-ad button's interactable flag is set by SetWatchAdButton alone: its owner's
// own condition and a ready rewarded ad. Owners call it when their condition changes; this
// script calls it for every button in WatchAdsButton when the ad's readiness changes.
#pragma once
#include "platform/Behaviour.h"
#include "platform/Ref.h"

#include <array>
#include <functional>
#include <string_view>
#include <vector>

namespace buzz {

class Button;
class SceneObject;

class RewardedAdScript : public Behaviour {
  public:
    /// One kind of reward: the log line written when it is paid, the payment, and the name
    /// recorded for it (empty where the payment records its own, as it depends on what
    /// was paid). A kind whose owner the game does not have yet has no payment.
    struct RewardKind {
        std::string_view logLine;
        void (*pay)();
        std::string_view rewardName;
    };
    static const std::array<RewardKind, 12> RewardKinds;

    /// A watch-ad button and its owner's condition for offering the ad.
    struct WatchAdButtonRule {
        Ref<SceneObject> button;
        std::function<bool()> ownerAllows;
    };

    /// The scene's dispatcher; null while none is created.
    static RewardedAdScript* Instance;
    /// The scene's watch-ad buttons, filled by the scene.
    std::vector<WatchAdButtonRule> WatchAdsButton;
    /// The reward kind of the most recent request.
    int RewardIndex = 0;
    /// Rewards recorded by LogEvent since the object was created.
    float count = 0.0f;

    /// Asks for a rewarded ad that pays kind `ID`; nothing is shown when none is ready.
    void ShowRewardedVideo(int ID);
    /// A rewarded ad earned its reward: pays the latest request's kind, now or, while the
    /// ad is still on screen, as soon as it has gone.
    void RewardedComplete();
    /// Makes the button on `button` interactable exactly while a rewarded ad is ready.
    void WatchAdAvailabeButtonFunction(Ref<SceneObject> button);
    void LogEvent(std::string_view eventName);

    /// Whether a rewarded ad is ready to show.
    static bool RewardedReady();
    /// The one setter of a watch-ad button's interactable flag.
    static void SetWatchAdButton(const Ref<Button>& button, bool ownerAllows);
    static void SetWatchAdButton(const Ref<SceneObject>& button, bool ownerAllows);
    /// Sets every button of WatchAdsButton from its rule.
    void RefreshWatchAdButtons();

  protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnFrame() override;
    void OnDeactivate() override;
    void OnRemove() override;

  private:
    void Pay(int kind);

    /// Kinds earned while the ad was still on screen, oldest first.
    std::vector<int> earned_;
    bool wasReady_ = false;
};

} // namespace buzz
