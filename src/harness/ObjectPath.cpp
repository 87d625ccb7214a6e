/*
 * Translates between scene objects and slash-separated paths. Resolve walks down from the roots
 * one step at a time, and Of walks up from an object to build the path. Both count same-named
 * siblings alike, skipping removed ones, so an index written by Of is read back as the same object
 * while the scene stays unchanged.
 */
#include "harness/ObjectPath.h"

#include "platform/World.h"

#include <charconv>
#include <vector>

namespace buzz {

namespace {

struct Step {
    std::string_view name;
    size_t index = 0;
    bool indexed = false;
};

// Splits "ModeButton[2]" into the name and index 2; a bare name gets index 0. Empty steps, "[2]",
// "A[]" and "A[2x]" are refused.
bool ParseStep(std::string_view text, Step& step) {
    step = {text, 0, false};
    const size_t open = text.find('[');
    if (open == std::string_view::npos) return !text.empty();
    step.indexed = true;
    // The closing bracket also guarantees that the length computed below cannot wrap: "A[" would
    // give 2 - 1 - 2.
    if (text.back() != ']' || open == 0) return false;
    const std::string_view digits = text.substr(open + 1, text.size() - open - 2);
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), step.index);
    step.name = text.substr(0, open);
    return result.ec == std::errc() && result.ptr == digits.data() + digits.size();
}

SceneObject* Pick(const std::vector<SceneObject*>& candidates, const Step& step) {
    size_t seen = 0;
    // The counter moves just on live objects of the right name, because && stops earlier
    // otherwise.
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

std::string StepOf(const SceneObject& object) {
    size_t index = 0, same = 0;
    for (SceneObject* sibling : Siblings(object)) {
        if (sibling->IsRemoved() || sibling->name != object.name) continue;
        if (sibling == &object) index = same;
        ++same;
    }
    return same > 1 ? object.name + "[" + std::to_string(index) + "]" : object.name;
}

SceneObject* ResolveBelow(SceneObject* current, std::string_view path) {
    // A trailing slash leaves an empty rest and is accepted; a double slash gives an empty step
    // and fails.
    while (current && !path.empty()) {
        const size_t slash = path.find('/');
        Step step;
        if (!ParseStep(path.substr(0, slash), step)) return nullptr;
        std::vector<SceneObject*> candidates;
        for (Transform* child : current->transform.Children())
            candidates.push_back(&child->Object());
        current = Pick(candidates, step);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return current;
}

} // namespace

SceneObject* ObjectPath::Resolve(const World& world, std::string_view path) {
    const size_t slash = path.find('/');
    Step root;
    if (!ParseStep(path.substr(0, slash), root)) return nullptr;
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    const std::vector<SceneObject*> roots = world.Roots();
    // An index pins one root. A bare name tries the same-named roots in turn until one holds the
    // rest of the path.
    if (root.indexed) return ResolveBelow(Pick(roots, root), rest);
    for (SceneObject* candidate : roots)
        if (!candidate->IsRemoved() && candidate->name == root.name)
            if (SceneObject* found = ResolveBelow(candidate, rest)) return found;
    return nullptr;
}

std::string ObjectPath::Of(const SceneObject& object) {
    std::string below;
    const SceneObject* root = &object;
    // Steps are put in front while climbing, and the root is left out for the check below.
    for (; root->Parent(); root = root->Parent())
        below = "/" + StepOf(*root) + below;
    // Roots of one name read as one: the root's index only where the bare path leads to
    // another object.
    const std::string bare = root->name + below;
    // Resolving the bare path shows whether it leads back here. If an earlier root of that name
    // has the same path below it, the index is needed.
    if (Resolve(object.GetWorld(), bare) == &object) return bare;
    return StepOf(*root) + below;
}

} // namespace buzz
