/*
 * Defines the two shared mode values and the reset that restores their starting values.
 */
#include "money/ModeState.h"

#include "platform/StaticReset.h"

namespace buzz {

int ModeState::CurrentMode = 0;
bool ModeState::FirstCurrentValue = true;

namespace {
const StaticReset resetStatics{[] {
    ModeState::CurrentMode = 0;
    ModeState::FirstCurrentValue = true;
}};
} // namespace

} // namespace buzz
