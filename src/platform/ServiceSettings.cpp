/*
 * Turns the services JSON text into settings, starting from the defaults and overwriting only the
 * entries that pass their check. Read() loads the text and Parse() takes it apart section by
 * section, with Text() and Number() handling single entries. A bad entry costs only itself, a bad
 * section only its own entries, and neither stops the rest from being read.
 */
#include "platform/ServiceSettings.h"

#include "platform/Log.h"
#include "platform/TextResources.h"

#include <nlohmann/json.hpp>

namespace buzz {

namespace {

using nlohmann::json;

void Warn(const std::string& path, const char* need) {
    Log::Warning(std::string(ServiceSettings::ResourceName) + ": " + path + " " + need +
                 "; using the default");
}

// Returns a pointer into `root`, so it is valid only while `root` lives. Null means the section
// keeps all its defaults, after a single warning rather than one per entry.
const json* Section(const json& root, const char* name) {
    const auto found = root.find(name);
    if (found == root.end() || !found->is_object()) {
        Warn(name, "needs an object");
        return nullptr;
    }
    return &*found;
}

// An empty string counts as missing: `out` is left as it was and the warning names the key path
// only.
void Text(const json& section, const std::string& path, const char* key, std::string& out) {
    const auto found = section.find(key);
    if (found != section.end() && found->is_string() && !found->get<std::string>().empty())
        out = found->get<std::string>();
    else
        Warn(path + "." + key, "needs a text");
}

// Both bounds are allowed, and whole numbers pass as well as fractions. A fillRate of 1.5 fails
// the 0 to 1 check, so `out` keeps its default of 1.0 and the log names houseAds.fillRate with the
// range.
void Number(const json& section, const std::string& path, const char* key, double min, double max,
            double& out) {
    const auto found = section.find(key);
    if (found != section.end() && found->is_number() && found->get<double>() >= min &&
        found->get<double>() <= max)
        out = found->get<double>();
    else
        Warn(path + "." + key,
             ("needs a number from " + std::to_string(min) + " to " + std::to_string(max)).c_str());
}

} // namespace

ServiceSettings ServiceSettings::Read(const TextResources& texts) {
    const std::optional<std::string> text = texts.Load(ResourceName);
    if (!text) {
        Warn("the file", "is missing");
        return {};
    }
    return Parse(*text);
}

ServiceSettings ServiceSettings::Parse(const std::string& text) {
    ServiceSettings settings;
    // With exceptions off, malformed text gives a discarded value, which is not an object and so
    // ends in the same warning as a wrong top-level type.
    const json root = json::parse(text, nullptr, false);
    if (!root.is_object()) {
        Warn("the file", "needs a JSON object");
        return settings;
    }
    if (const json* ads = Section(root, "ads")) {
        Text(*ads, "ads", "serviceKey", settings.ads.sdkKey);
        Text(*ads, "ads", "interstitialUnitId", settings.ads.interstitialUnitId);
        Text(*ads, "ads", "rewardedUnitId", settings.ads.rewardedUnitId);
        Text(*ads, "ads", "storeHost", settings.ads.storeHost);
        Text(*ads, "ads", "applicationId", settings.ads.applicationId);
        Text(*ads, "ads", "moreGamesUrl", settings.ads.moreGamesUrl);
    }
    if (const json* house = Section(root, "houseAds")) {
        HouseAdSettings& h = settings.houseAds;
        // Seconds in a day, the upper limit for every duration below.
        constexpr double Day = 86400.0;
        Number(*house, "houseAds", "initialiseSeconds", 0.0, Day, h.initialiseSeconds);
        Number(*house, "houseAds", "loadSeconds", 0.0, Day, h.loadSeconds);
        Number(*house, "houseAds", "fillRate", 0.0, 1.0, h.fillRate);
        Number(*house, "houseAds", "displayFailureRate", 0.0, 1.0, h.displayFailureRate);
        Number(*house, "houseAds", "rewardedCountdownSeconds", 0.0, Day, h.rewardedCountdownSeconds);
        Number(*house, "houseAds", "interstitialCountdownSeconds", 0.0, Day, h.interstitialCountdownSeconds);
    }
    return settings;
}

} // namespace buzz
