#include "services/JustInterstitialAd.h"

#include "platform/StaticReset.h"
#include "platform/World.h"
#include "services/AdServiceManager.h"

#include <optional>

namespace buzz {

namespace {
/// Run time of the last interstitial shown; a scene load keeps it, a restart forgets it.
std::optional<double> lastShownAt;
const StaticReset resetLastShown{[] { lastShownAt.reset(); }};
} // namespace

void JustInterstitialAd::ShowInterstitialAd() {
    const double now = GetWorld().Time();
    if (now < notBeforeSeconds) return;
    if (lastShownAt && now - *lastShownAt < everySeconds) return;
    AdServiceManager* ads = AdServiceManager::Instance();
    if (!ads || !ads->isInterstitialAvailable()) return;
    ads->ShowInterstitial();
    lastShownAt = now;
}

} // namespace buzz
