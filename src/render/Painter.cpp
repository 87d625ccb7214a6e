#include "render/Painter.h"

#include "render/GlyphAtlas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <numbers>
#include <span>
#include <vector>

namespace buzz {
namespace {

constexpr float kFringe = 1.0f; // pixels over which an edge fades
constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

glm::vec2 Perp(const glm::vec2& v) {
    return {-v.y, v.x};
}

// Calls `line` with each '\n'-separated line of the text, in order.
template <class Fn> void ForEachLine(std::string_view text, Fn&& line) {
    size_t start = 0;
    for (size_t nl; (nl = text.find('\n', start)) != std::string_view::npos; start = nl + 1)
        line(text.substr(start, nl - start));
    line(text.substr(start));
}

constexpr int kFewestSegments = 8, kMostSegments = 64; // steps round a round edge

} // namespace

int Painter::SegmentsFor(float radius) {
    return std::clamp(static_cast<int>(std::sqrt(std::max(radius, 0.0f)) * 4.0f), kFewestSegments,
                      kMostSegments);
}

namespace {

// Kept between calls: a frame paints thousands of shapes, and their outlines and fringes
// reuse this memory instead of allocating their own. `outline` is what the shapes build,
// the rest is Polygon's own; each only ever grows, to the most corners painted so far.
struct Scratch {
    std::vector<glm::vec2> outline, corners;
    // Polygon's working columns, a value per corner: each edge (from its corner to the
    // next), its outward normal (with the last one again in front, so that corner i finds
    // the edge before it at i and its own at i + 1) and each corner's step to the fringe.
    std::vector<float> edgeX, edgeY, normalX, normalY, stepX, stepY;
    // A polygon's inner and outer ring as vertices, corner by corner (inner, outer), with
    // the first corner's pair again at the end so every edge has a next corner.
    std::vector<Vertex> ring;
    // The order the ring is written in: the fill's fan over the inner ring, then two
    // triangles across the fringe of each edge. The same for any number of corners, so
    // a polygon takes the front of each.
    std::vector<std::uint32_t> fan, fringe;
    std::vector<GlyphQuad> glyphs;
};

Scratch& Kept() {
    thread_local Scratch scratch;
    return scratch;
}

// Room for a polygon of `corners` corners.
void MakeRoom(Scratch& kept, std::size_t corners) {
    if (kept.corners.size() >= corners) return;
    kept.corners.resize(corners);
    for (std::vector<float>* column :
         {&kept.edgeX, &kept.edgeY, &kept.normalX, &kept.normalY, &kept.stepX, &kept.stepY})
        column->resize(corners + 1);
    kept.ring.resize(2 * corners + 2);
    kept.fan.clear();
    for (std::uint32_t i = 1; i + 1 < corners; ++i)
        kept.fan.insert(kept.fan.end(), {0, 2 * i, 2 * i + 2});
    kept.fringe.clear();
    for (std::uint32_t i = 0; i < corners; ++i)
        kept.fringe.insert(kept.fringe.end(), {2 * i, 2 * i + 1, 2 * i + 3, 2 * i, 2 * i + 3, 2 * i + 2});
}

// The ring's vertices in the order of an index list, as a forward walk the list's insert
// takes, so they are copied straight into the list's own memory.
class InOrder {
  public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Vertex;
    using difference_type = std::ptrdiff_t;
    using pointer = const Vertex*;
    using reference = const Vertex&;

    InOrder() = default;
    InOrder(const Vertex* ring, const std::uint32_t* at) : ring_(ring), at_(at) {}
    reference operator*() const { return ring_[*at_]; }
    pointer operator->() const { return &ring_[*at_]; }
    InOrder& operator++() {
        ++at_;
        return *this;
    }
    InOrder operator++(int) {
        InOrder before = *this;
        ++at_;
        return before;
    }
    bool operator==(const InOrder& other) const { return at_ == other.at_; }

  private:
    const Vertex* ring_ = nullptr;
    const std::uint32_t* at_ = nullptr;
};

// Appends the ring's vertices in the first `count` places of `order`.
void AppendInOrder(std::vector<Vertex>& vertices, const std::vector<Vertex>& ring,
                   const std::vector<std::uint32_t>& order, std::size_t count) {
    vertices.insert(vertices.end(), InOrder(ring.data(), order.data()),
                    InOrder(ring.data(), order.data() + count));
}

// The cosine and sine of each step round a circle of `segments` steps, worked out once
// for every count a round edge can get.
std::span<const glm::vec2> UnitCircle(int segments) {
    static const std::vector<std::vector<glm::vec2>> circles = [] {
        std::vector<std::vector<glm::vec2>> out(kMostSegments + 1);
        for (int seg = kFewestSegments; seg <= kMostSegments; ++seg)
            for (int i = 0; i < seg; ++i) {
                const float t = kTau * static_cast<float>(i) / seg;
                out[seg].push_back({std::cos(t), std::sin(t)});
            }
        return out;
    }();
    return circles[static_cast<std::size_t>(segments)];
}

// The same for a rounded rectangle's four quarter turns of `segments` steps each, both
// ends of every quarter included, worked out once for every count a corner can get.
constexpr int kMostCornerSegments = kMostSegments / 4;
std::span<const glm::vec2> QuarterTurns(int segments) {
    static const std::vector<std::vector<glm::vec2>> turns = [] {
        std::vector<std::vector<glm::vec2>> out(kMostCornerSegments + 1);
        for (int seg = 2; seg <= kMostCornerSegments; ++seg)
            for (int corner = 0; corner < 4; ++corner)
                for (int s = 0; s <= seg; ++s) {
                    const float a = kTau * 0.25f * (static_cast<float>(corner) + static_cast<float>(s) / seg);
                    out[seg].push_back(glm::vec2(std::cos(a), std::sin(a)));
                }
        return out;
    }();
    return turns[static_cast<std::size_t>(segments)];
}

// Corners closer than a thousandth of a pixel are one. Compared squared, against the
// largest square whose square root is not over that, which sorts every pair exactly as
// comparing the distance itself would.
const float kNearSquared = [] {
    constexpr float near = 1e-3f;
    float square = near * near;
    while (std::sqrt(square) > near)
        square = std::nextafter(square, 0.0f);
    while (std::sqrt(std::nextafter(square, 1.0f)) <= near)
        square = std::nextafter(square, 1.0f);
    return square;
}();

float SquaredDistance(const glm::vec2& a, const glm::vec2& b) {
    const glm::vec2 d = b - a;
    return d.x * d.x + d.y * d.y;
}

// Two tests, as neither is the other's negation where the distance is not a number (a corner
// at infinity or undefined): such a corner is kept when it comes, and kept at the end.
bool Apart(const glm::vec2& a, const glm::vec2& b) {
    return SquaredDistance(a, b) > kNearSquared;
}
bool Near(const glm::vec2& a, const glm::vec2& b) {
    return SquaredDistance(a, b) <= kNearSquared;
}

} // namespace

void Painter::Polygon(std::span<const glm::vec2> input, const Color& color) {
    if (input.size() < 3 || color.w <= 0.0f) return;
    Scratch& kept = Kept();
    MakeRoom(kept, input.size());
    // Repeated corners (a rounded rectangle whose straight side has shrunk to nothing) have
    // no edge to take a normal from; left in, they spike the fringe and fold the fill,
    // which shows as a dark hairline across a bar.
    glm::vec2* p = kept.corners.data();
    std::size_t n = 0;
    // Twice the signed area, summed edge by edge as the corners are taken.
    const auto cross = [](const glm::vec2& a, const glm::vec2& b) { return a.x * b.y - b.x * a.y; };
    float area = 0.0f;
    const auto add = [&](const glm::vec2& q) {
        if (n == 0) {
            p[n++] = q;
        } else if (Apart(q, p[n - 1])) {
            area += cross(p[n - 1], q);
            p[n++] = q;
        }
    };
    const float scale = transform.scale;
    const glm::vec2 offset = transform.offset;
    if (transform.angle == 0.0f) {
        for (const glm::vec2& point : input)
            add(point * scale + offset);
    } else {
        const float c = std::cos(transform.angle), s = std::sin(transform.angle);
        for (const glm::vec2& v : input)
            add(glm::vec2(c * v.x - s * v.y, s * v.x + c * v.y) * scale + offset);
    }
    const std::size_t taken = n;
    while (n > 1 && Near(p[0], p[n - 1]))
        --n;
    if (n < 3) return;
    // Corners dropped from the end took their edges with them: sum the rest again.
    if (n != taken) {
        area = 0.0f;
        for (std::size_t i = 0; i + 1 < n; ++i)
            area += cross(p[i], p[i + 1]);
    }
    area += cross(p[n - 1], p[0]);
    if (std::abs(area) < 1e-4f) return;
    const float outward = area > 0.0f ? -1.0f : 1.0f; // left normal points inwards for CCW
    // Each edge's outward normal once; a corner takes the two edges it joins. The columns
    // let the square roots and divisions of many corners go at once.
    float* ex = kept.edgeX.data();
    float* ey = kept.edgeY.data();
    for (std::size_t i = 0; i + 1 < n; ++i) {
        ex[i] = p[i + 1].x - p[i].x;
        ey[i] = p[i + 1].y - p[i].y;
    }
    ex[n - 1] = p[0].x - p[n - 1].x;
    ey[n - 1] = p[0].y - p[n - 1].y;
    float* nx = kept.normalX.data() + 1;
    float* ny = kept.normalY.data() + 1;
    for (std::size_t i = 0; i < n; ++i) {
        const float l = std::sqrt(ex[i] * ex[i] + ey[i] * ey[i]);
        const float ax = -(ey[i] / l) * outward, ay = (ex[i] / l) * outward;
        nx[i] = l > 1e-6f ? ax : 0.0f;
        ny[i] = l > 1e-6f ? ay : 0.0f;
    }
    nx[-1] = nx[n - 1];
    ny[-1] = ny[n - 1];
    float* dx = kept.stepX.data();
    float* dy = kept.stepY.data();
    for (std::size_t i = 0; i < n; ++i) {
        const float n0x = nx[i - 1], n0y = ny[i - 1];
        const float sx = n0x + nx[i], sy = n0y + ny[i];
        const float ml = std::sqrt(sx * sx + sy * sy);
        const float qx = sx / ml, qy = sy / ml;
        const float mx = ml > 1e-6f ? qx : n0x, my = ml > 1e-6f ? qy : n0y;
        const float along = mx * n0x + my * n0y;
        const float cosHalf = along < 0.25f ? 0.25f : along; // caps spikes at sharp corners
        const float reach = kFringe * 0.5f / cosHalf;
        dx[i] = mx * reach;
        dy[i] = my * reach;
    }
    const glm::vec2 uv = atlas_.SolidUv();
    const Color clear(color.x, color.y, color.z, 0.0f);
    Vertex* ring = kept.ring.data();
    if (!painted_) {
        lo_ = hi_ = p[0] - glm::vec2(dx[0], dy[0]);
        painted_ = true;
    }
    glm::vec2 lo = lo_, hi = hi_;
    for (std::size_t i = 0; i < n; ++i) {
        const glm::vec2 d(dx[i], dy[i]);
        const glm::vec2 inner = p[i] - d, outer = p[i] + d;
        ring[2 * i] = {inner, uv, color};
        ring[2 * i + 1] = {outer, uv, clear};
        lo = glm::min(glm::min(lo, inner), outer);
        hi = glm::max(glm::max(hi, inner), outer);
    }
    lo_ = lo;
    hi_ = hi;
    ring[2 * n] = ring[0];
    ring[2 * n + 1] = ring[1];
    AppendInOrder(list_.vertices, kept.ring, kept.fan, (n - 2) * 3);
    AppendInOrder(list_.vertices, kept.ring, kept.fringe, n * 6);
}

void Painter::Rect(const ScreenRect& r, const Color& color) {
    Polygon({r.min, {r.max.x, r.min.y}, r.max, {r.min.x, r.max.y}}, color);
}

void Painter::RoundedRect(const ScreenRect& r, float radius, const Color& color) {
    const glm::vec2 size = r.Size();
    radius = std::clamp(radius, 0.0f, std::min(size.x, size.y) * 0.5f);
    if (radius * transform.scale < 0.75f) return Rect(r, color);
    const int seg = std::max(2, SegmentsFor(radius * transform.scale) / 4);
    const glm::vec2 centres[4] = {{r.max.x - radius, r.max.y - radius},
                                  {r.min.x + radius, r.max.y - radius},
                                  {r.min.x + radius, r.min.y + radius},
                                  {r.max.x - radius, r.min.y + radius}};
    const std::span<const glm::vec2> turns = QuarterTurns(seg);
    std::vector<glm::vec2>& points = Kept().outline;
    points.resize(turns.size());
    const std::size_t perCorner = static_cast<std::size_t>(seg) + 1;
    for (std::size_t i = 0; i < turns.size(); ++i)
        points[i] = centres[i / perCorner] + radius * turns[i];
    Polygon(points, color);
}

void Painter::Circle(const glm::vec2& centre, float radius, const Color& color) {
    Ellipse(centre, {radius, 0.0f}, {0.0f, radius}, color);
}

void Painter::Ellipse(const glm::vec2& centre, const glm::vec2& a, const glm::vec2& b, const Color& color) {
    const int seg = SegmentsFor(std::max(glm::length(a), glm::length(b)) * transform.scale);
    const std::span<const glm::vec2> circle = UnitCircle(seg);
    std::vector<glm::vec2>& points = Kept().outline;
    points.resize(circle.size());
    for (std::size_t i = 0; i < circle.size(); ++i)
        points[i] = centre + a * circle[i].x + b * circle[i].y;
    Polygon(points, color);
}

void Painter::Capsule(const glm::vec2& a, const glm::vec2& b, float radius, const Color& color) {
    glm::vec2 dir = b - a;
    const float len = glm::length(dir);
    if (len < 1e-4f) return Circle(a, radius, color);
    dir /= len;
    const int seg = std::max(3, SegmentsFor(radius * transform.scale) / 2);
    std::vector<glm::vec2>& points = Kept().outline;
    points.clear();
    const float base = std::atan2(dir.y, dir.x);
    for (int end = 0; end < 2; ++end)
        for (int s = 0; s <= seg; ++s) {
            const float t =
                base - kTau * 0.25f + kTau * 0.5f * (static_cast<float>(s) / seg + static_cast<float>(end));
            points.push_back((end == 0 ? b : a) + radius * glm::vec2(std::cos(t), std::sin(t)));
        }
    Polygon(points, color);
}

void Painter::Line(const glm::vec2& a, const glm::vec2& b, float width, const Color& color) {
    const glm::vec2 d = b - a;
    const float len = glm::length(d);
    if (len < 1e-4f) return;
    const glm::vec2 side = Perp(d / len) * (width * 0.5f);
    Polygon({a - side, b - side, b + side, a + side}, color);
}

void Painter::Line(std::string_view text, float left, float baseline, float height, const Color& color) {
    auto& v = list_.vertices;
    std::vector<GlyphQuad>& glyphs = Kept().glyphs;
    atlas_.Layout(text, height, glyphs);
    for (const GlyphQuad& q : glyphs) {
        const glm::vec2 a = glm::vec2(left, baseline) + q.min, b = glm::vec2(left, baseline) + q.max;
        const Vertex tl{transform.Apply({a.x, b.y}), q.uvMin, color},
            tr{transform.Apply(b), {q.uvMax.x, q.uvMin.y}, color};
        const Vertex bl{transform.Apply(a), {q.uvMin.x, q.uvMax.y}, color},
            br{transform.Apply({b.x, a.y}), q.uvMax, color};
        for (const Vertex* corner : {&tl, &tr, &bl, &br})
            Holds(corner->position);
        v.insert(v.end(), {bl, br, tr, bl, tr, tl});
    }
}

void Painter::Text(std::string_view text, const ScreenRect& rect, float height, const Color& color,
                   TextAlign align) {
    if (text.empty() || height <= 0.0f || color.w <= 0.0f) return;
    float widest = 0.0f;
    int lines = 0;
    ForEachLine(text, [&](std::string_view line) {
        widest = std::max(widest, atlas_.Measure(line, height));
        ++lines;
    });
    const float room = rect.Size().x;
    if (widest > room && room > 0.0f) height *= room / widest; // shrink to fit, never spill
    const float lineStep = height * 1.15f;
    const float cap = height * atlas_.CapShare();
    // The block of lines centred on the rectangle's middle, capitals centred on each line.
    float baseline = rect.Center().y + (lineStep * static_cast<float>(lines - 1)) * 0.5f - cap * 0.5f;
    ForEachLine(text, [&](std::string_view line) {
        const float width = atlas_.Measure(line, height);
        const float left = align == TextAlign::Left    ? rect.min.x
                           : align == TextAlign::Right ? rect.max.x - width
                                                       : rect.Center().x - width * 0.5f;
        Line(line, left, baseline, height, color);
        baseline -= lineStep;
    });
}

void Painter::TextAt(std::string_view text, const glm::vec2& centre, float height, const Color& color) {
    const float width = atlas_.Measure(text, height);
    Line(text, centre.x - width * 0.5f, centre.y - height * atlas_.CapShare() * 0.5f, height, color);
}

} // namespace buzz
