#include "apiary/ProcessManager.h"

#include "platform/StaticReset.h"

namespace buzz {

int ProcessManager::CurrentMode = 0;
bool ProcessManager::FirstCurrentValue = true;

namespace {
const StaticReset resetStatics{[] {
    ProcessManager::CurrentMode = 0;
    ProcessManager::FirstCurrentValue = true;
}};
} // namespace

} // namespace buzz
