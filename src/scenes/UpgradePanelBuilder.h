// The upgrade panel at the bottom: five rows (speed, earning, hiring, plant, flower), each
// with its title, level, price, buy button and tick; the plant and flower rows also carry
// a "+" button, a watch-ad button and a bar, and a badge on their seam.
#pragma once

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
    Button& buy;
    SceneObject& tick;
};

struct UpgradePanel {
    SceneObject& panel;
    UpgradeRow speed, earning, hiring, plant, flower;
    /// "A plant or a flower can be bought".
    SceneObject& shake;
};

UpgradePanel BuildUpgradePanel(SceneObject& main, CurrencyManager& currency);

} // namespace buzz
