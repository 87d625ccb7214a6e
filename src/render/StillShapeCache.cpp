/*
 * Decides shape by shape whether vertices from an earlier frame can stand in for a new drawing. A
 * frame runs Begin, then for each shape Replay and, when that returns false, the drawing and Keep,
 * and at last End. The frame number ties these together: Replay and Keep stamp it on the entry,
 * and End drops the entries without it. Art that moves with the time is never replayed whole but
 * lends its StillParts through PartsOf.
 */
#include "render/StillShapeCache.h"

#include "platform/Material.h"
#include "platform/SceneObject.h"
#include "platform/ShapeRenderer.h"
#include "render/CartoonArt.h"

#include <iterator>

namespace buzz {

void StillShapeCache::Begin(const WorldProjector& projector) {
    ++frame_;
    // A changed view only lowers flags here; the entries stay, so their buffers are filled again
    // without a new allocation.
    if (projector == view_) return;
    view_ = projector;
    for (auto& [shape, entry] : entries_) {
        entry.kept = false;
        entry.parts.Forget();
    }
}

bool StillShapeCache::Matches(const Key& key, const ShapeRenderer& shape, const glm::mat4& toWorld) {
    // Address and version are both compared, so another material and an edit to the same one each
    // count as a change. A shape without a material counts as version 0.
    const Material* material = shape.MainMaterial();
    return key.object == shape.Object().Id() && key.kind == shape.shape && key.size == shape.size &&
           key.material == material && key.materialVersion == (material ? material->Version() : 0) &&
           key.toWorld == toWorld && key.name == shape.shapeName;
}

void StillShapeCache::Note(Key& key, const ShapeRenderer& shape, const glm::mat4& toWorld) {
    const Material* material = shape.MainMaterial();
    key.object = shape.Object().Id();
    key.kind = shape.shape;
    key.name = shape.shapeName;
    key.size = shape.size;
    key.toWorld = toWorld;
    key.material = material;
    key.materialVersion = material ? material->Version() : 0;
}

bool StillShapeCache::Replay(const ShapeRenderer& shape, const glm::mat4& toWorld, DrawList& list,
                             ScreenRect& bounds) {
    auto found = entries_.find(&shape);
    if (found == entries_.end()) return false;
    Entry& entry = found->second;
    entry.seen = frame_;
    if (!entry.kept || !Matches(entry.key, shape, toWorld)) return false;
    list.vertices.insert(list.vertices.end(), entry.vertices.begin(), entry.vertices.end());
    bounds = entry.bounds;
    return true;
}

StillParts* StillShapeCache::PartsOf(const ShapeRenderer& shape, const glm::mat4& toWorld) {
    auto found = entries_.find(&shape);
    // A new shape has no entry until its first Keep, so its parts can be kept from its second
    // frame at the earliest.
    if (found == entries_.end() || !found->second.moves || !Matches(found->second.key, shape, toWorld))
        return nullptr;
    return &found->second.parts;
}

void StillShapeCache::Keep(const ShapeRenderer& shape, const glm::mat4& toWorld, const DrawList& list,
                           std::size_t first, const ScreenRect& bounds) {
    auto [at, added] = entries_.try_emplace(&shape);
    Entry& entry = at->second;
    entry.seen = frame_;
    // A fresh entry has a blank key and never counts as still. A shape unchanged from frame 1 on
    // is noted in frame 1, kept in frame 2 and replayed from frame 3.
    const bool still = !added && Matches(entry.key, shape, toWorld);
    if (!still) {
        Note(entry.key, shape, toWorld);
        entry.moves = CartoonArt::MovesWithTime(shape.shapeName);
        entry.parts.Forget();
    }
    // Kept from the second frame it stands in the same place and look.
    entry.kept = still && !entry.moves;
    // Room for a shape that may be kept, from its first frame on and twice what it paints,
    // so that keeping it later (at rest after moving, a hive fuller) takes no allocation.
    const std::size_t count = list.vertices.size() - first;
    if (!entry.moves && count > entry.vertices.capacity()) entry.vertices.reserve(2 * count);
    if (entry.kept) {
        entry.vertices.assign(list.vertices.begin() + static_cast<std::ptrdiff_t>(first),
                              list.vertices.end());
        entry.bounds = bounds;
    }
}

void StillShapeCache::End() {
    std::erase_if(entries_, [this](const auto& entry) { return entry.second.seen != frame_; });
}

std::size_t StillShapeCache::KeptShapes() const {
    std::size_t kept = 0;
    for (const auto& [shape, entry] : entries_)
        kept += entry.kept ? 1 : 0;
    return kept;
}

} // namespace buzz
