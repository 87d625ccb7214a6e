#include "render/DrawList.h"

namespace buzz {

void DrawList::Clear() {
    vertices.clear();
    items.clear();
}

std::vector<const DrawItem*> DrawList::ItemsOf(const SceneObject& object) const {
    std::vector<const DrawItem*> found;
    for (const DrawItem& item : items)
        if (item.source == &object) found.push_back(&item);
    return found;
}

const DrawItem* DrawList::FirstOf(const SceneObject& object, DrawKind kind) const {
    for (const DrawItem& item : items)
        if (item.source == &object && item.kind == kind) return &item;
    return nullptr;
}

} // namespace buzz
