// A material property's name turned into a small number once, so code that sets or reads
// a property every frame compares integers instead of strings. The names the game knows
// (MaterialProperties.h) have their numbers fixed at compile time; any other name gets the
// next free number the first time it is seen, and keeps it for the run.
#pragma once
#include "platform/MaterialProperties.h"

#include <cstdint>
#include <iterator>
#include <optional>
#include <string_view>

namespace buzz {

struct MaterialPropertyId {
    std::uint16_t index = 0;
    friend bool operator==(MaterialPropertyId, MaterialPropertyId) = default;
};

namespace MaterialProperty {

/// The number of a name the game knows; a name it does not know does not compile.
consteval MaterialPropertyId IdOf(std::string_view name) {
    for (std::size_t i = 0; i < std::size(Known); ++i)
        if (Known[i] == name) return {static_cast<std::uint16_t>(i)};
    throw "not a known material property";
}

/// The number of any name, known or not, given it the first time.
MaterialPropertyId Intern(std::string_view name);
/// The number of a name given one already; none for a name never interned, which no
/// material can hold.
std::optional<MaterialPropertyId> Lookup(std::string_view name);
/// The name a number stands for.
std::string_view NameOf(MaterialPropertyId id);

} // namespace MaterialProperty

} // namespace buzz
