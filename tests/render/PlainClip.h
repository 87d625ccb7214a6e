// Cutting triangles at a rectangle as it was first written, a new outline for every cut:
// the reference the drawn cut must match vertex for vertex.
#pragma once
#include "platform/ScreenRect.h"
#include "render/DrawList.h"

#include <array>
#include <vector>

namespace buzz::testing {

// Cuts a list of triangles down to a rectangle, from a given vertex to the end. PlainClipTriangles
// keeps a triangle that lies wholly inside as it is and passes any other through PlainCutAt once
// for each edge, each cut working on the outline left by the one before. PlainBetween makes the
// new corners, blending position, texture point and colour alike.
inline Vertex PlainBetween(const Vertex& a, const Vertex& b, float t) {
    return {a.position + (b.position - a.position) * t, a.uv + (b.uv - a.uv) * t,
            a.color + (b.color - a.color) * t};
}

// Keeps what lies at or above the edge for side 1, at or below it for side -1. Between x 6 and 14,
// cut at 10 with side -1, the distances are 4 and -4, so the new corner lies at t = 4 / 8, x = 10.
inline std::vector<Vertex> PlainCutAt(const std::vector<Vertex>& polygon, int axis, float edge, float side) {
    std::vector<Vertex> out;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vertex& a = polygon[i];
        const Vertex& b = polygon[(i + 1) % polygon.size()];
        const float da = (a.position[axis] - edge) * side, db = (b.position[axis] - edge) * side;
        if (da >= 0.0f) out.push_back(a);
        if ((da >= 0.0f) != (db >= 0.0f)) out.push_back(PlainBetween(a, b, da / (da - db)));
    }
    return out;
}

inline void PlainClipTriangles(std::vector<Vertex>& vertices, size_t first, const ScreenRect& clip) {
    std::vector<Vertex> kept;
    for (size_t i = first; i + 2 < vertices.size(); i += 3) {
        const std::array<Vertex, 3> triangle = {vertices[i], vertices[i + 1], vertices[i + 2]};
        if (clip.Contains(triangle[0].position) && clip.Contains(triangle[1].position) &&
            clip.Contains(triangle[2].position)) {
            kept.insert(kept.end(), triangle.begin(), triangle.end());
            continue;
        }
        std::vector<Vertex> polygon(triangle.begin(), triangle.end());
        polygon = PlainCutAt(polygon, 0, clip.min.x, 1.0f);
        polygon = PlainCutAt(polygon, 0, clip.max.x, -1.0f);
        polygon = PlainCutAt(polygon, 1, clip.min.y, 1.0f);
        polygon = PlainCutAt(polygon, 1, clip.max.y, -1.0f);
        // Fans the outline out from its first corner. With fewer than three corners left the loop
        // adds nothing, so a triangle wholly outside vanishes.
        for (size_t k = 1; k + 1 < polygon.size(); ++k)
            kept.insert(kept.end(), {polygon[0], polygon[k], polygon[k + 1]});
    }
    vertices.resize(first);
    vertices.insert(vertices.end(), kept.begin(), kept.end());
}

} // namespace buzz::testing
