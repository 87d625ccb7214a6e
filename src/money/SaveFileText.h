// The save file's text and its self-check text, made in one pass over the money record
// into buffers kept from one save to the next. The layout is the JSON record writer's
// (four-space indent, members in declared order), byte for byte.
#pragma once
#include <string>
#include <string_view>

namespace buzz {

class CurrencyData;

class SaveFileText {
  public:
    /// Writes both texts of `record`; its own self-check field is not read.
    void Write(const CurrencyData& record);
    /// The record's values with an empty self-check: what the file's self-check holds.
    std::string_view SelfCheck() const { return selfCheck_; }
    /// The whole file: the self-check text first, then the values.
    std::string_view File() const { return file_; }

  private:
    /// Every member after the self-check, through the closing brace.
    std::string values_;
    std::string selfCheck_;
    std::string file_;
};

} // namespace buzz
