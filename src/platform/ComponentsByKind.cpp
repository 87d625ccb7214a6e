#include "platform/ComponentsByKind.h"

#include "platform/SceneObject.h"

#include <algorithm>

namespace buzz {
namespace {

bool ObjectBefore(const Component* a, const Component* b) {
    return a->Object().Id() < b->Object().Id();
}

} // namespace

void ComponentsByKind::Added(Component& component) {
    for (auto& list : lists_) {
        if (!list || !list->matches(component)) continue;
        // After every component of objects made up to its own, its object's earlier ones included.
        std::vector<Component*>& members = list->members;
        members.insert(std::upper_bound(members.begin(), members.end(), &component, ObjectBefore),
                       &component);
    }
}

std::unique_ptr<ComponentsByKind::List> ComponentsByKind::Made(const std::vector<Component*>& all,
                                                               bool (*matches)(const Component&)) {
    auto list = std::make_unique<List>();
    list->matches = matches;
    for (Component* component : all)
        if (matches(*component)) list->members.push_back(component);
    // Registration order already holds each object's own components in the order added.
    std::stable_sort(list->members.begin(), list->members.end(), ObjectBefore);
    return list;
}

} // namespace buzz
