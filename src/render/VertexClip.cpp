#include "render/VertexClip.h"

#include <algorithm>
#include <array>

namespace buzz {
namespace {

Vertex Between(const Vertex& a, const Vertex& b, float t) {
    return {a.position + (b.position - a.position) * t, a.uv + (b.uv - a.uv) * t,
            a.color + (b.color - a.color) * t};
}

// A triangle's part on the kept side of the edges cut so far. A cut keeps the corners on
// its side and adds one where the outline crosses it, which is at most half as many corners
// again: 3, 4, 6, 9 and 13 after the four edges.
struct Outline {
    std::array<Vertex, 16> corners;
    size_t size = 0;
};

// One edge of the rectangle at a time (x >= min.x, x <= max.x, y >= ..., y <= ...).
void CutAt(const Outline& polygon, int axis, float edge, float side, Outline& out) {
    out.size = 0;
    for (size_t i = 0; i < polygon.size; ++i) {
        const Vertex& a = polygon.corners[i];
        const Vertex& b = polygon.corners[(i + 1) % polygon.size];
        const float da = (a.position[axis] - edge) * side, db = (b.position[axis] - edge) * side;
        if (da >= 0.0f) out.corners[out.size++] = a;
        if ((da >= 0.0f) != (db >= 0.0f)) out.corners[out.size++] = Between(a, b, da / (da - db));
    }
}

// What is kept of the triangles, reused from call to call: it only ever grows.
std::vector<Vertex>& Kept() {
    thread_local std::vector<Vertex> kept;
    return kept;
}

} // namespace

void ClipTriangles(std::vector<Vertex>& vertices, size_t first, const ScreenRect& clip) {
    std::vector<Vertex>& kept = Kept();
    kept.clear();
    Outline outline, cut;
    for (size_t i = first; i + 2 < vertices.size(); i += 3) {
        const Vertex* triangle = &vertices[i];
        if (clip.Contains(triangle[0].position) && clip.Contains(triangle[1].position) &&
            clip.Contains(triangle[2].position)) {
            kept.insert(kept.end(), triangle, triangle + 3);
            continue;
        }
        outline.size = 3;
        std::copy(triangle, triangle + 3, outline.corners.begin());
        CutAt(outline, 0, clip.min.x, 1.0f, cut);
        CutAt(cut, 0, clip.max.x, -1.0f, outline);
        CutAt(outline, 1, clip.min.y, 1.0f, cut);
        CutAt(cut, 1, clip.max.y, -1.0f, outline);
        for (size_t k = 1; k + 1 < outline.size; ++k)
            kept.insert(kept.end(), {outline.corners[0], outline.corners[k], outline.corners[k + 1]});
    }
    vertices.resize(first);
    vertices.insert(vertices.end(), kept.begin(), kept.end());
}

} // namespace buzz
