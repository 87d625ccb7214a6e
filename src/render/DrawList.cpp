/*
 * Copies, empties and searches one frame's picture, keeping the items' text views pointed at
 * storage that belongs to the same list.
 */
#include "render/DrawList.h"

namespace buzz {

DrawList::DrawList(const DrawList& other) {
    *this = other;
}

DrawList& DrawList::operator=(const DrawList& other) {
    if (this == &other) return *this;
    clearColor = other.clearColor;
    vertices = other.vertices;
    items = other.items;
    texts_.Clear();
    // The copied views still point into the other list's blocks, so each text is kept again here;
    // otherwise clearing the other list would let later texts overwrite them.
    for (DrawItem& item : items)
        item.text = texts_.Keep(item.text);
    return *this;
}

void DrawList::Clear() {
    vertices.clear();
    items.clear();
    texts_.Clear();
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
