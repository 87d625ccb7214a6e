// The ad manager's object: one per run, kept across scene loads, named "UI" like the
// game's interface so the ad screen reads as "UI/AdScreen". Its canvas lies above every
// other but the can't-save notice, and the full-screen ad screen on it is made once, with the first manager;
// a later scene load makes only a manager that removes itself.
#pragma once
#include "platform/ServiceSettings.h"
#include "scenes/SaveNoticeBuilder.h"

namespace buzz {

class World;

namespace AdScreenBuilder {
/// Canvas order above every other canvas of the game but the can't-save notice.
constexpr int SortOrder = SaveNoticeBuilder::SortOrder - 1;
void Build(World& world, const AdSettings& settings);
} // namespace AdScreenBuilder

} // namespace buzz
