// What a backup code holds, in the few words the import question shows, so a player
// knows which progress a yes brings back: the level, the apiary played and the money.
#pragma once
#include "progression/BackupCode.h"

#include <string>
#include <vector>

namespace buzz {

struct BackupSummary {
    int level = 1;
    /// The apiary the progress was played in last.
    int mode = 0;
    /// Money of that apiary, as its money string.
    std::string money = "0";

    bool operator==(const BackupSummary&) const = default;
};

namespace BackupSummaries {

/// The summary of contents that passed the code's checks; a value the files lack (or hold
/// with another type) reads as a fresh game's.
BackupSummary Of(const BackupContents& contents);

/// "level 5 in Snowy Pines and 1.2 K money"; an apiary the names do not know is said to be
/// missing (a code of a later build with more apiaries).
std::string Describe(const BackupSummary& summary, const std::vector<std::string>& modeNames);

} // namespace BackupSummaries
} // namespace buzz
