// What one mode asks before the player may move on, and how far its upgrades go. The
// scene fills one record per mode, in mode order.
#pragma once

namespace buzz {

struct EachModeDetailClass {
    /// Experience level needed to leave the mode. Default 0.
    int NextModeLevelRequired = 0;
    /// Highest earning upgrade level in the mode. Default 0.
    int EarningMaxLevel = 0;
    /// Highest speed level in the mode (a factor). Default 0.
    float SpeedMaxLevel = 0.0f;
};

} // namespace buzz
