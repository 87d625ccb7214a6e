// The outside services' settings of the build, read from content/services.json: the ad
// account key, the ad unit ids, the store page and the more-games page, and how the local
// ad network behaves. A missing or bad entry is logged by its key path (never with its
// value: the key must not reach the log) and keeps its default.
#pragma once
#include "platform/AdMediation.h"

#include <string>

namespace buzz {

class TextResources;

/// How the local ad network behaves; every time is in seconds of unscaled time.
struct HouseAdSettings {
    /// Until the service reports itself initialised. Default 0.5.
    double initialiseSeconds = 0.5;
    /// From a load request to its end. Default 1.
    double loadSeconds = 1.0;
    /// Share of loads that bring an ad (0 to 1). Default 1.
    double fillRate = 1.0;
    /// Share of shows that fail to display (0 to 1). Default 0.
    double displayFailureRate = 0.0;
    /// Countdown before a rewarded ad can be closed with its reward. Default 5.
    double rewardedCountdownSeconds = 5.0;
    /// Countdown before an interstitial can be closed. Default 3.
    double interstitialCountdownSeconds = 3.0;
};

struct ServiceSettings {
    AdSettings ads;
    HouseAdSettings houseAds;

    /// Name of the settings file among the text resources.
    static constexpr const char* ResourceName = "services";
    /// The settings in `texts`; defaults (with a warning) for what is missing or bad.
    static ServiceSettings Read(const TextResources& texts);
    /// The same from the file's text.
    static ServiceSettings Parse(const std::string& text);
};

} // namespace buzz
