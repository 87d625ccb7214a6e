// Plain records to and from JSON. A record lists its fields in declared order; the
// writer prints them in that order, pretty printed; the reader overwrites the fields
// named in a text and leaves the others as they are. nlohmann/json stays inside
// JsonRecord.cpp so the rest of the code compiles fast.
#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace buzz {

using JsonFieldRef = std::variant<std::string*, int*, float*, double*, bool*, long long*,
                                  std::vector<std::string>*, std::vector<int>*, std::vector<float>*>;

struct JsonField {
    std::string_view name;
    JsonFieldRef ref;
};

/// Pretty printed object (four-space indent), fields in the given order.
std::string WriteJsonRecord(std::span<const JsonField> fields);

/// Appends `text` as a JSON string, quoted and escaped exactly as WriteJsonRecord writes it
/// (invalid UTF-8 as U+FFFD), for writers that print a known layout themselves.
void AppendJsonString(std::string& out, std::string_view text);

/// Overwrites the listed fields that the text holds with a matching type. False, and
/// nothing changed, when the text is not a JSON object.
bool OverwriteJsonRecord(std::string_view text, std::span<const JsonField> fields);

/// True when the text parses as a JSON object.
bool IsJsonObject(std::string_view text);

/// How deep arrays and objects may nest in a text we read. Our files are flat; a deeper text
/// is refused before it is parsed, as its values would be copied and freed by recursion
/// deep enough to run out of stack.
inline constexpr int MaxJsonNesting = 32;

/// True when no array or object in the text lies deeper than `depth` (strings skipped).
bool JsonNestsWithin(std::string_view text, int depth);

/// One member of a flat JSON object whose keys are not known in advance (the preference
/// file): an integer, a number or a string, keeping the kind the text had.
using JsonScalar = std::variant<long long, double, std::string>;
using JsonScalarList = std::vector<std::pair<std::string, JsonScalar>>;

/// Pretty printed object of the members in the given order. A number that is not finite
/// goes out as {"number": "NaN"} (or "Infinity", "-Infinity"), which JSON has no literal for.
std::string WriteJsonScalars(const JsonScalarList& members);

/// The scalar members of a JSON object in text order; members of other kinds are skipped.
/// Nothing when the text is not a JSON object.
std::optional<JsonScalarList> ReadJsonScalars(std::string_view text);

} // namespace buzz
