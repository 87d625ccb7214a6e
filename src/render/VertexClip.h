// Cuts painted triangles at a rectangle, as a scissor would: what lies outside goes, a
// triangle across an edge keeps its inside part with positions, texture points and
// colours carried along. A scroll list's rows are cut at its edges this way, so a frame
// stays one batch of triangles.
#pragma once
#include "platform/ScreenRect.h"
#include "render/DrawList.h"

#include <cstddef>
#include <vector>

namespace buzz {

/// Keeps the part of the triangles from `first` on that lies inside `clip`.
void ClipTriangles(std::vector<Vertex>& vertices, size_t first, const ScreenRect& clip);

} // namespace buzz
