/*
 * Finds texts by name in a folder, in a map, or in two sources asked in turn. A missing name gives
 * nullopt, not an error, which lets the layered source fall through to its second.
 */
#include "platform/TextResources.h"

#include "platform/Log.h"

#include <array>
#include <fstream>
#include <sstream>

namespace buzz {

DirectoryTextResources::DirectoryTextResources(std::filesystem::path root) : root_(std::move(root)) {}

std::optional<std::string> DirectoryTextResources::Load(std::string_view name) const {
    // Resource names may name a subfolder but never leave the content folder.
    const std::filesystem::path relative{std::string(name)};
    // The dots are sought anywhere in the text, so "a..b" is refused as well.
    if (name.empty() || relative.is_absolute() || name.find("..") != std::string_view::npos) {
        Log::Warning("Text resource name refused: \"" + std::string(name) + "\"");
        return std::nullopt;
    }
    static constexpr std::array<std::string_view, 4> extensions{"", ".csv", ".json", ".txt"};
    // The first file that opens wins: .csv comes before .json when both exist.
    for (std::string_view extension : extensions) {
        const std::filesystem::path path = root_ / (std::string(name) + std::string(extension));
        std::error_code error;
        // With an error code, a failed lookup gives false instead of throwing.
        if (!std::filesystem::is_regular_file(path, error)) continue;
        std::ifstream file(path, std::ios::binary);
        if (!file) continue;
        std::ostringstream text;
        text << file.rdbuf();
        return std::move(text).str();
    }
    return std::nullopt;
}

std::optional<std::string> MemoryTextResources::Load(std::string_view name) const {
    const auto found = texts_.find(name);
    if (found == texts_.end()) return std::nullopt;
    return found->second;
}

std::optional<std::string> LayeredTextResources::Load(std::string_view name) const {
    // Tests the optional, not the string: an empty text on top still hides the bottom one.
    if (std::optional<std::string> text = top_.Load(name)) return text;
    return bottom_.Load(name);
}

} // namespace buzz
