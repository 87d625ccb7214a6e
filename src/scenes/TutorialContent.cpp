/*
 * Turns the tutorial's JSON text into an ordered list of steps, all or nothing: one bad step
 * rejects the whole list. Load fetches the text and hands it to Parse, then takes a non-empty
 * error as the sign of failure.
 */
#include "scenes/TutorialContent.h"

#include "platform/Log.h"
#include "platform/TextResources.h"

#include <nlohmann/json.hpp>

namespace buzz {

using nlohmann::json;

TutorialContent TutorialContent::Parse(std::string_view text, std::string& error) {
    // With exceptions turned off, malformed text comes back as a discarded value, which the next
    // check catches.
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = "not a JSON object";
        return {};
    }
    const auto steps = root.find("steps");
    if (steps == root.end() || !steps->is_array()) {
        error = "\"steps\" is not a list";
        return {};
    }
    TutorialContent content;
    for (size_t i = 0; i < steps->size(); ++i) {
        const json& step = (*steps)[i];
        const auto title = step.is_object() ? step.find("title") : step.end();
        const auto words = step.is_object() ? step.find("text") : step.end();
        if (!step.is_object() || title == step.end() || !title->is_string() || words == step.end() ||
            !words->is_string()) {
            // The index counts from 0, so the second step is reported as steps[1].
            error = "steps[" + std::to_string(i) + "] needs a \"title\" and a \"text\", both strings";
            return {};
        }
        content.steps.push_back({title->get<std::string>(), words->get<std::string>()});
    }
    return content;
}

TutorialContent TutorialContent::Load(const TextResources& texts) {
    const std::optional<std::string> text = texts.Load("tutorial");
    if (!text) {
        Log::Warning("The content file \"tutorial.json\" is missing: no tutorial is shown");
        return {};
    }
    std::string error;
    TutorialContent content = Parse(*text, error);
    // An empty list of steps is valid and passes without a warning.
    if (!error.empty()) Log::Warning("tutorial.json: " + error + "; no tutorial is shown");
    return content;
}

} // namespace buzz
