// Stored settings by key: ints, floats and strings, with an explicit save. The file
// backend keeps them in one file of the data folder (floats read back bit for bit);
// the memory backend serves tests and the sim's --memory runs.
#pragma once
#include "platform/JsonRecord.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace buzz {

class DataFolder;

class PreferenceStore {
  public:
    virtual ~PreferenceStore() = default;

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    /// Writes the values to the backend; what is not saved may be lost at a crash.
    virtual void Save() = 0;

    /// The values as the preference file holds them.
    std::string Text() const;
    /// Replaces every value with those of a preference file's text; false, and nothing
    /// changed, when the text is not one.
    bool Adopt(std::string_view text);
    /// Replaces every value with `members` (integers out of an int's range and numbers no
    /// float holds are dropped, as an unknown key would be).
    void Adopt(const JsonScalarList& members);

    /// Number of saves so far (benchmarks and tests read it).
    long SaveCount() const { return saveCount_; }
    /// Changes with every set, delete and delete-all, and differs between any two stores,
    /// so a reader may keep what it read for as long as this stays the same.
    std::uint64_t Version() const { return version_; }

  protected:
    using Value = std::variant<int, float, std::string>;
    /// Marks the values changed; every write to `values_` calls it.
    void Changed();
    template <class T> void Assign(std::string_view key, T&& value);
    std::map<std::string, Value, std::less<>> values_;
    long saveCount_ = 0;

  private:
    std::uint64_t version_ = NextVersion();
    static std::uint64_t NextVersion();
};

class MemoryPreferenceStore final : public PreferenceStore {
  public:
    void Save() override { ++saveCount_; }
};

class FilePreferenceStore final : public PreferenceStore {
  public:
    /// Loads `fileName` from the folder; a missing or broken file gives an empty store
    /// (broken: with a warning).
    static constexpr std::string_view DefaultFileName = "preferences.json";
    FilePreferenceStore(DataFolder& folder, std::string fileName = std::string(DefaultFileName));
    void Save() override;

  private:
    DataFolder& folder_;
    std::string fileName_;
};

} // namespace buzz
