// One row of the upgrade panel as data: the price array it reads, the panel's handles it
// owns, its cap rule and its purchase. The panel lists its five rows in one table; the
// scene's builder and the test fixtures wire a panel's handles from that same table.
#pragma once
#include "platform/Ref.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace buzz {

class Button;
class CurrencyData;
class CurrencyManager;
class Image;
class SceneObject;
class TextLabel;

/// The five upgrades in the panel's order, top to bottom.
enum class Upgrade { Speed, Earning, Hiring, Plant, Flower };

/// The handles a builder made for one row.
struct UpgradeRowHandles {
    Ref<TextLabel> price = {};
    Ref<TextLabel> level = {};
    Ref<Button> buy = {};
    Ref<SceneObject> tick = {};
    /// Plant and flower only: the icon that buys too, the watch-ad button and the count bar.
    Ref<Button> main = {};
    Ref<Button> ad = {};
    Ref<Image> bar = {};
};

struct UpgradeEntry {
    Upgrade upgrade;
    /// Object name of the row in the panel.
    std::string_view name;
    /// Caption on the row.
    std::string_view title;
    std::vector<std::string> CurrencyData::*prices;
    /// Price, or "MAX" at the cap.
    Ref<TextLabel> CurrencyManager::*priceLabel;
    Ref<TextLabel> CurrencyManager::*levelLabel;
    Ref<Button> CurrencyManager::*buyButton;
    /// The "done" tick shown at the cap.
    Ref<SceneObject> CurrencyManager::*tick;
    /// Null on the rows without an icon button, a watch-ad button and a bar.
    Ref<Button> CurrencyManager::*mainButton;
    Ref<Button> CurrencyManager::*adButton;
    Ref<Image> CurrencyManager::*bar;
    /// Whether the upgrade has reached its cap.
    bool (*atCap)(const CurrencyManager& panel);
    void (CurrencyManager::*purchase)();

    std::size_t Index() const { return static_cast<std::size_t>(upgrade); }
    bool HasExtras() const { return adButton != nullptr; }
};

} // namespace buzz
