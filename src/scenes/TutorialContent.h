// What content/tutorial.json holds: the tutorial's steps in the order they are shown,
// each with its title and the one text typed while it shows. A missing or broken file
// gives no steps, and so no tutorial, with a warning.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace buzz {

class TextResources;

struct TutorialContent {
    struct Step {
        std::string title;
        std::string text;
    };
    std::vector<Step> steps;

    /// Parses a tutorial text; on failure no steps, and `error` says why.
    static TutorialContent Parse(std::string_view text, std::string& error);
    /// Loads the text resource "tutorial".
    static TutorialContent Load(const TextResources& texts);
};

} // namespace buzz
