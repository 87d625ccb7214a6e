/*
 * Converts records and flat scalar lists to JSON text and back through an ordered JSON tree.
 * Reading goes through ParseObject, which checks the nesting depth before parsing and gives null
 * for anything but an object; each field is then read by the reader its pointer type selects.
 * Values that do not fit are skipped one by one, so one bad member does not spoil the rest. The
 * public functions that build or read a tree for a whole record or list catch exceptions, log them
 * and return a fallback. No state is kept between calls.
 */
#include "platform/JsonRecord.h"

#include "platform/Log.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

namespace buzz {

namespace {

using Json = nlohmann::ordered_json; // keeps the declared order; never the sorted kind

// Inherits the call operator of each lambda it is given, so std::visit can choose among them by
// the type of the pointer held.
template <class... Ts> struct Overloaded : Ts... { using Ts::operator()...; };
// Lets the lambda types be deduced from the braces, as they have no names to write out.
template <class... Ts> Overloaded(Ts...) -> Overloaded<Ts...>;

// Reads a whole number only if it fits the target type, and leaves `out` alone otherwise. A number
// written with a fraction, such as 3.0, is a float to the library and is refused.
template <class Integer> bool ReadInteger(const Json& value, Integer& out) {
    // Must come first, because the library also counts unsigned values as integers, and one above
    // the int64 range would come out wrong from the signed branch. For an int field 3000000000 is
    // over 2147483647 and returns false.
    if (value.is_number_unsigned()) {
        const auto number = value.get<uint64_t>();
        if (number > static_cast<uint64_t>(std::numeric_limits<Integer>::max())) return false;
        out = static_cast<Integer>(number);
        return true;
    }
    if (value.is_number_integer()) {
        const auto number = value.get<int64_t>();
        if (number < std::numeric_limits<Integer>::min() || number > std::numeric_limits<Integer>::max())
            return false;
        out = static_cast<Integer>(number);
        return true;
    }
    return false;
}

// A hand-edited file may hold any number: one that a float field cannot hold leaves the
// field as it was.
template <class Number> bool ReadNumber(const Json& value, Number& out) {
    if (!value.is_number()) return false;
    const double number = value.get<double>();
    // The range is checked before the cast, as converting a double beyond a float's range is
    // undefined. For a float field 1e39 is refused, while 1e38 passes; whole numbers such as 5 are
    // accepted too.
    if (std::isfinite(number) && std::abs(number) > static_cast<double>(std::numeric_limits<Number>::max()))
        return false;
    out = static_cast<Number>(number);
    return true;
}

bool ReadString(const Json& value, std::string& out) {
    if (!value.is_string()) return false;
    out = value.get<std::string>();
    return true;
}

// An array replaces the whole field, with the text's length, only when every element fits.
template <class Element, class Reader>
void ReadArray(const Json& value, std::vector<Element>& field, Reader read) {
    if (!value.is_array()) return;
    // Elements are read into a separate vector, so a failure part way leaves the field untouched:
    // [1, "x", 3] for an int list stops at the second element. An empty array is valid and empties
    // the field.
    std::vector<Element> result(value.size());
    for (size_t i = 0; i < value.size(); ++i) {
        if (!read(value[i], result[i])) return;
    }
    field = std::move(result);
}

// Readers report failure by returning false, which is ignored here: a value of the wrong kind or
// range simply leaves its field at the value it had.
void ReadField(const Json& value, const JsonFieldRef& ref) {
    std::visit(Overloaded{
                   [&](std::string* field) { ReadString(value, *field); },
                   [&](int* field) { ReadInteger(value, *field); },
                   [&](long long* field) { ReadInteger(value, *field); },
                   [&](float* field) { ReadNumber(value, *field); },
                   [&](double* field) { ReadNumber(value, *field); },
                   [&](bool* field) {
                       // Only true and false count; a 0 or 1 in the text leaves the field as it
                       // was.
                       if (value.is_boolean()) *field = value.get<bool>();
                   },
                   [&](std::vector<std::string>* field) { ReadArray(value, *field, ReadString); },
                   [&](std::vector<int>* field) { ReadArray(value, *field, ReadInteger<int>); },
                   [&](std::vector<float>* field) { ReadArray(value, *field, ReadNumber<float>); },
               },
               ref);
}

Json ToJson(const JsonFieldRef& ref) {
    // A float goes out as the shortest double text of its exact value, which reads back
    // to the same double and so to the same float.
    return std::visit(Overloaded{
                          [](std::string* field) { return Json(*field); },
                          [](int* field) { return Json(*field); },
                          [](long long* field) { return Json(*field); },
                          [](float* field) { return Json(static_cast<double>(*field)); },
                          [](double* field) { return Json(*field); },
                          [](bool* field) { return Json(*field); },
                          [](std::vector<std::string>* field) { return Json(*field); },
                          [](std::vector<int>* field) { return Json(*field); },
                          [](std::vector<float>* field) {
                              // Started as an array explicitly, so that an empty vector prints as
                              // [] and not as null.
                              Json array = Json::array();
                              for (float element : *field)
                                  array.push_back(static_cast<double>(element));
                              return array;
                          },
                      },
                      ref);
}

// Gives the parsed object, or null for text that is too deep, malformed or not an object at the
// top, such as [1]. Callers need only test is_object.
Json ParseObject(std::string_view text) {
    if (!JsonNestsWithin(text, MaxJsonNesting)) return Json(nullptr);
    // The last argument turns parse exceptions off; malformed text comes back as a discarded value
    // instead.
    Json parsed = Json::parse(text.begin(), text.end(), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return Json(nullptr);
    return parsed;
}

} // namespace

// Scans the bytes once without recursion, so its own stack use does not grow with the text. It
// counts brackets without matching their kinds and leaves validity to the parser. With depth 1,
// [1] passes and [[1]] fails at its second bracket.
bool JsonNestsWithin(std::string_view text, int depth) {
    int open = 0;
    bool inString = false, escaped = false;
    for (const char c : text) {
        if (inString) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string and a bracket following it is still not counted.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // Returns at the first bracket that goes too deep, without reading the rest.
            if (++open > depth) return false;
        } else if ((c == ']' || c == '}') && open > 0) {
            // Reached only with something open: stray closing brackets must not push the count
            // below zero, which would let later ones nest deeper than allowed.
            --open;
        }
    }
    return true;
}

// A name listed twice keeps its first place and takes the later value, since both assign the same
// member. If building or printing throws, the result is an empty object.
std::string WriteJsonRecord(std::span<const JsonField> fields) {
    try {
        Json object = Json::object();
        for (const JsonField& field : fields)
            object[std::string(field.name)] = ToJson(field.ref);
        // Invalid UTF-8 in a string becomes U+FFFD instead of an exception.
        return object.dump(4, ' ', false, Json::error_handler_t::replace);
    } catch (const std::exception& error) {
        Log::Error(std::string("JSON record could not be written: ") + error.what());
        return "{}";
    }
}

// Adds to what `out` already holds, quotes included. Its escapes must stay the same as the
// library's, since both paths produce the same kind of text.
void AppendJsonString(std::string& out, std::string_view text) {
    // Plain ASCII is escaped here; text with other bytes goes through the library, whose
    // UTF-8 check and replacement characters the output must keep.
    for (char c : text) {
        // The cast matters where char is signed: bytes from 0x80 up would be negative there and
        // never pass the test. The check runs over the whole text before anything is appended, so
        // the library's output is not mixed with a half-written string.
        if (static_cast<unsigned char>(c) >= 0x80) {
            out += Json(std::string(text)).dump(-1, ' ', false, Json::error_handler_t::replace);
            return;
        }
    }
    out += '"';
    // Start of the stretch not yet copied. Plain characters are appended in one piece when an
    // escape or the end is reached: for a"b the quote at index 1 flushes a, sets run to 2 and adds
    // the escape, and the b follows after the loop.
    std::size_t run = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        out.append(text, run, i - run);
        run = i + 1;
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\r':
            out += "\\r";
            break;
        default: {
            constexpr char hex[] = "0123456789abcdef";
            const char escaped[] = {'\\', 'u', '0', '0', hex[c >> 4], hex[c & 15]};
            out.append(escaped, sizeof escaped);
        }
        }
    }
    // Copies what follows the last escape; for a text without escapes this is the whole text.
    out.append(text, run, text.size() - run);
    out += '"';
}

// Walks the listed fields rather than the text's members, so unknown members are ignored and
// absent ones keep their values. True means the text was an object, not that a field was changed.
bool OverwriteJsonRecord(std::string_view text, std::span<const JsonField> fields) {
    try {
        const Json object = ParseObject(text);
        if (!object.is_object()) return false;
        for (const JsonField& field : fields) {
            const auto found = object.find(std::string(field.name));
            if (found != object.end()) ReadField(*found, field.ref);
        }
        return true;
    } catch (const std::exception& error) {
        Log::Error(std::string("JSON record could not be read: ") + error.what());
        return false;
    }
}

bool IsJsonObject(std::string_view text) {
    return ParseObject(text).is_object();
}

// Builds the object member by member; a repeated key keeps its first position and ends with the
// last value.
std::string WriteJsonScalars(const JsonScalarList& members) {
    try {
        Json object = Json::object();
        for (const auto& [key, value] : members) {
            // Indexing creates the member as null when the key is new, and the branches below then
            // give it its value.
            Json& member = object[key];
            if (const auto* integer = std::get_if<long long>(&value)) {
                member = *integer;
            } else if (const auto* number = std::get_if<double>(&value)) {
                // The library prints a number that is not finite as null, which would lose its
                // value, so it is wrapped in an object that ReadJsonScalars recognises.
                if (std::isfinite(*number))
                    member = *number;
                else
                    member = Json{
                        {"number", std::isnan(*number) ? "NaN" : (*number < 0 ? "-Infinity" : "Infinity")}};
            } else {
                member = std::get<std::string>(value);
            }
        }
        return object.dump(4, ' ', false, Json::error_handler_t::replace);
    } catch (const std::exception& error) {
        Log::Error(std::string("JSON object could not be written: ") + error.what());
        return "{}";
    }
}

std::optional<JsonScalarList> ReadJsonScalars(std::string_view text) {
    try {
        const Json object = ParseObject(text);
        if (!object.is_object()) return std::nullopt;
        JsonScalarList members;
        for (const auto& [key, value] : object.items()) {
            // Floats are told apart from integers first, so 1.0 stays a double and 1 becomes a
            // long long, and writing them again keeps that difference.
            if (value.is_number_float()) {
                members.emplace_back(key, value.get<double>());
            } else if (value.is_number_integer() || value.is_number_unsigned()) {
                long long integer = 0;
                // An integer above the long long range, such as 18446744073709551615, is left out
                // of the list.
                if (ReadInteger(value, integer)) members.emplace_back(key, integer);
            } else if (value.is_string()) {
                members.emplace_back(key, value.get<std::string>());
            } else if (value.is_object() && value.size() == 1 && value.contains("number") &&
                       value["number"].is_string()) {
                // An object whose single member is a string called "number" stands for a value
                // that is not finite; with any other text in it, the member is skipped.
                const std::string name = value["number"].get<std::string>();
                const double infinity = std::numeric_limits<double>::infinity();
                if (name == "NaN")
                    members.emplace_back(key, std::numeric_limits<double>::quiet_NaN());
                else if (name == "Infinity")
                    members.emplace_back(key, infinity);
                else if (name == "-Infinity")
                    members.emplace_back(key, -infinity);
            }
        }
        return members;
    } catch (const std::exception& error) {
        Log::Error(std::string("JSON object could not be read: ") + error.what());
        return std::nullopt;
    }
}

} // namespace buzz
