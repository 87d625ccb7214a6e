// Whether the player wants less motion on screen: the stored "ReducedMotion" setting, 1 on
// and 0 off, and where it is absent (or holds anything else) what the device asks for. The
// settings panel writes the key; whatever moves for the eye alone asks here.
#pragma once
#include <string_view>

namespace buzz {

class Application;
class PreferenceStore;

namespace ReducedMotion {

inline constexpr std::string_view Key = "ReducedMotion";

bool IsOn(const PreferenceStore& preferences, bool systemAsks);
/// The running application's choice; off while no application runs.
bool IsOn();

} // namespace ReducedMotion

} // namespace buzz
