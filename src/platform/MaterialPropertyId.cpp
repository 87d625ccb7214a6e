/*
 * Holds the single table that links property names and numbers. It is filled with the known names
 * on first use; Intern adds others, while Lookup and NameOf only read. All three take the
 * registry's lock, and entries are not removed, so a number keeps its name for the whole run.
 */
#include "platform/MaterialPropertyId.h"

#include "platform/Assert.h"

#include <deque>
#include <limits>
#include <mutex>
#include <string>
#include <unordered_map>

namespace buzz::MaterialProperty {
namespace {

// is_transparent lets the map search by string_view without building a string.
struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

// Names by number (a deque, so a name handed out stays where it is) and numbers by name,
// starting with the known names in their compile-time order.
struct Registry {
    std::mutex lock;
    std::deque<std::string> names;
    std::unordered_map<std::string, MaterialPropertyId, Hash, std::equal_to<>> ids;

    Registry() {
        // The order must match IdOf, which uses the place in Known as the number: "_Color" is 0
        // and "_MainTex" is 1.
        for (std::string_view name : Known)
            Add(name);
    }
    // The name must be new, or the two containers fall out of step. Intern calls this with the
    // lock held.
    MaterialPropertyId Add(std::string_view name) {
        BUZZ_ASSERT(names.size() < std::numeric_limits<std::uint16_t>::max(), "too many material properties");
        const MaterialPropertyId id{static_cast<std::uint16_t>(names.size())};
        names.emplace_back(name);
        ids.emplace(names.back(), id);
        return id;
    }
};

Registry& Names() {
    // Built once, on the first call, even if several threads arrive together.
    static Registry registry;
    return registry;
}

} // namespace

MaterialPropertyId Intern(std::string_view name) {
    Registry& registry = Names();
    // Search and insertion share one lock, so two threads bringing the same new name get the same
    // number.
    const std::lock_guard guard(registry.lock);
    const auto found = registry.ids.find(name);
    return found != registry.ids.end() ? found->second : registry.Add(name);
}

std::optional<MaterialPropertyId> Lookup(std::string_view name) {
    Registry& registry = Names();
    const std::lock_guard guard(registry.lock);
    const auto found = registry.ids.find(name);
    if (found == registry.ids.end()) return std::nullopt;
    return found->second;
}

std::string_view NameOf(MaterialPropertyId id) {
    Registry& registry = Names();
    const std::lock_guard guard(registry.lock);
    BUZZ_ASSERT(id.index < registry.names.size(), "a material property number never given out");
    return registry.names[id.index];
}

} // namespace buzz::MaterialProperty
