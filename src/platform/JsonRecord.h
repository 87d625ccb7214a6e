// Plain records to and from JSON. A record lists its fields in declared order; the
// writer prints them in that order, pretty printed; the reader overwrites the fields
// named in a text and leaves the others as they are. nlohmann/json stays inside
// JsonRecord.cpp so the rest of the code compiles fast.
#pragma once
#include <span>
#include <string>
#include <string_view>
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

/// Overwrites the listed fields that the text holds with a matching type. False, and
/// nothing changed, when the text is not a JSON object.
bool OverwriteJsonRecord(std::string_view text, std::span<const JsonField> fields);

/// True when the text parses as a JSON object.
bool IsJsonObject(std::string_view text);

} // namespace buzz
