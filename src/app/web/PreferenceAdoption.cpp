/*
 * Begin copies each old file that the folder lacks and marks the removal as owed; Committed pays
 * it after a successful commit. Begin must therefore run first.
 */
#include "PreferenceAdoption.h"

#include "platform/Log.h"

namespace buzz {

PreferenceAdoption::PreferenceAdoption(DataFolder& old, DataFolder& folder, std::vector<std::string> names)
    : old_(old), folder_(folder), names_(std::move(names)) {}

bool PreferenceAdoption::Begin() {
    for (const std::string& name : names_) {
        const std::optional<std::string> content = old_.Read(name);
        if (!content) continue;
        owed_ = true;
        if (folder_.Exists(name)) {
            Log::Info("Preferences: " + folder_.PathOf(name) + " was moved before; the copy in " +
                      old_.PathOf(name) + " goes");
            continue;
        }
        if (!folder_.Write(name, *content)) {
            Log::Warning("Preferences: could not move " + old_.PathOf(name) + " to " + folder_.PathOf(name) +
                         "; it stays where it is");
            // Files copied earlier in this loop stay in the folder, but with nothing owed a later
            // commit cannot remove any old copy. The next Begin finds those files by Exists.
            owed_ = false;
            return false;
        }
        Log::Info("Preferences: moved " + old_.PathOf(name) + " to " + folder_.PathOf(name));
    }
    return true;
}

void PreferenceAdoption::Committed(bool ok) {
    if (!ok || !owed_) return;
    owed_ = false;
    for (const std::string& name : names_)
        old_.Remove(name);
}

} // namespace buzz
