// The upgrade panel at the bottom: one row per entry of the panel's table of upgrades
// (speed, earning, hiring, plant, flower), each with its title, level, price, buy button
// and tick; the plant and flower rows also carry a "+" button, a watch-ad button and a
// bar, and a badge on their seam. Every row is wired through the table.
#pragma once
#include <vector>

namespace buzz {

class Button;
class CurrencyManager;
class SceneObject;
class TextLabel;

struct UpgradeRow {
    SceneObject& row;
    TextLabel& title;
    TextLabel& level;
    TextLabel& price;
    /// Under the price: the money a dimmed buy button lacks.
    TextLabel& missing;
    Button& buy;
    SceneObject& tick;
};

struct UpgradePanel {
    SceneObject& panel;
    /// In the order of the panel's table of upgrades.
    std::vector<UpgradeRow> rows;
    /// "A plant or a flower can be bought".
    SceneObject& shake;
};

UpgradePanel BuildUpgradePanel(SceneObject& main, CurrencyManager& currency);

} // namespace buzz
