/*
 * Stores copies of the triangles painted for numbered parts and appends them to a painter again on
 * request. Keep and Replay share one slot per part number. Forget lowers the flags alone, so the
 * vertex buffers keep their room for the next Keep.
 */
#include "render/StillParts.h"

#include "render/Painter.h"

#include <iterator>

namespace buzz {

bool StillParts::Replay(std::size_t part, Painter& painter) const {
    if (part >= parts_.size() || !parts_[part].kept) return false;
    painter.Append(parts_[part].vertices, parts_[part].bounds);
    return true;
}

void StillParts::Keep(std::size_t part, const Painter& painter, std::size_t firstVertex) {
    // Part numbers may come in any order: a gap is filled with slots whose `kept` is false, which
    // Replay refuses.
    if (part >= parts_.size()) parts_.resize(part + 1);
    const std::vector<Vertex>& drawn = painter.List().vertices;
    Part& kept = parts_[part];
    kept.vertices.assign(drawn.begin() + static_cast<std::ptrdiff_t>(firstVertex), drawn.end());
    if (!kept.vertices.empty())
        kept.bounds = {kept.vertices.front().position, kept.vertices.front().position};
    for (const Vertex& v : kept.vertices) {
        kept.bounds.min = glm::min(kept.bounds.min, v.position);
        kept.bounds.max = glm::max(kept.bounds.max, v.position);
    }
    kept.kept = true;
}

void StillParts::Forget() {
    for (Part& part : parts_)
        part.kept = false;
}

} // namespace buzz
