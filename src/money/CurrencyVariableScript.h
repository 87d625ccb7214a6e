// One line of the price sheet "HoneyMoney1": the starting prices of the five upgrades
// and the time that sets the price step. Values that did not parse are 0.
#pragma once

namespace buzz {

struct CurrencyVariableScript {
    /// Starting price of the earning upgrade (column 1).
    float earningupgrade = 0.0f;
    /// Starting price of the speed upgrade (column 3).
    float speedupgrade = 0.0f;
    /// Starting price of hiring a bee (column 5).
    float hiringupgrade = 0.0f;
    /// Seconds; 60 / timeslap is the rate per minute of the price step (column 9).
    float timeslap = 0.0f;
    /// Starting price of a plant (column 12).
    float plantbuyprice = 0.0f;
    /// Starting price of a flower (column 13).
    float flowerbuyprice = 0.0f;
};

} // namespace buzz
