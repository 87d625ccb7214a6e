#include "harness/ObjectPath.h"

#include "platform/World.h"

#include <charconv>
#include <vector>

namespace buzz {

namespace {

struct Step {
    std::string_view name;
    size_t index = 0;
};

bool ParseStep(std::string_view text, Step& step) {
    step = {text, 0};
    const size_t open = text.find('[');
    if (open == std::string_view::npos) return !text.empty();
    if (text.back() != ']' || open == 0) return false;
    const std::string_view digits = text.substr(open + 1, text.size() - open - 2);
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), step.index);
    step.name = text.substr(0, open);
    return result.ec == std::errc() && result.ptr == digits.data() + digits.size();
}

SceneObject* Pick(const std::vector<SceneObject*>& candidates, const Step& step) {
    size_t seen = 0;
    for (SceneObject* candidate : candidates)
        if (!candidate->IsRemoved() && candidate->name == step.name && seen++ == step.index) return candidate;
    return nullptr;
}

std::vector<SceneObject*> Siblings(const SceneObject& object) {
    std::vector<SceneObject*> out;
    if (SceneObject* parent = object.Parent()) {
        for (Transform* child : parent->transform.Children())
            out.push_back(&child->Object());
        return out;
    }
    return object.GetWorld().Roots();
}

} // namespace

SceneObject* ObjectPath::Resolve(const World& world, std::string_view path) {
    SceneObject* current = nullptr;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        Step step;
        if (!ParseStep(path.substr(0, slash), step)) return nullptr;
        std::vector<SceneObject*> candidates;
        if (!current)
            candidates = world.Roots();
        else
            for (Transform* child : current->transform.Children())
                candidates.push_back(&child->Object());
        current = Pick(candidates, step);
        if (!current) return nullptr;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return current;
}

std::string ObjectPath::Of(const SceneObject& object) {
    size_t index = 0, same = 0;
    for (SceneObject* sibling : Siblings(object)) {
        if (sibling->IsRemoved() || sibling->name != object.name) continue;
        if (sibling == &object) index = same;
        ++same;
    }
    std::string step = object.name;
    if (same > 1) step += "[" + std::to_string(index) + "]";
    const SceneObject* parent = object.Parent();
    return parent ? Of(*parent) + "/" + step : step;
}

} // namespace buzz
