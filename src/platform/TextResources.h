// Text resources shipped with the application, found by name without extension
// ("HoneyMoney1" finds HoneyMoney1.csv in the content folder).
#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace buzz {

class TextResources {
  public:
    virtual ~TextResources() = default;
    virtual std::optional<std::string> Load(std::string_view name) const = 0;
};

class DirectoryTextResources final : public TextResources {
  public:
    explicit DirectoryTextResources(std::filesystem::path root);
    /// Tries the name as given, then with .csv, .json and .txt.
    std::optional<std::string> Load(std::string_view name) const override;

  private:
    std::filesystem::path root_;
};

class MemoryTextResources final : public TextResources {
  public:
    void Set(std::string name, std::string text) { texts_[std::move(name)] = std::move(text); }
    std::optional<std::string> Load(std::string_view name) const override;

  private:
    std::map<std::string, std::string, std::less<>> texts_;
};

/// Chains two sources: the first that has the name wins (tests put fixtures over content).
class LayeredTextResources final : public TextResources {
  public:
    LayeredTextResources(const TextResources& top, const TextResources& bottom)
        : top_(top), bottom_(bottom) {}
    std::optional<std::string> Load(std::string_view name) const override;

  private:
    const TextResources& top_;
    const TextResources& bottom_;
};

} // namespace buzz
