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
    std::vector<glm::vec2> outline, corners, normals;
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
    kept.normals.resize(corners);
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
    const auto add = [&](const glm::vec2& q) {
        if (n == 0 || glm::distance(q, p[n - 1]) > 1e-3f) p[n++] = q;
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
    while (n > 1 && glm::distance(p[0], p[n - 1]) <= 1e-3f)
        --n;
    if (n < 3) return;
    float area = 0.0f;
    for (std::size_t i = 0, j = 1; i < n; ++i, j = j + 1 == n ? 0 : j + 1)
        area += p[i].x * p[j].y - p[j].x * p[i].y;
    if (std::abs(area) < 1e-4f) return;
    const float outward = area > 0.0f ? -1.0f : 1.0f; // left normal points inwards for CCW
    // Each edge's outward normal once (edge i runs from corner i to the next); a corner
    // takes the two edges it joins.
    glm::vec2* normals = kept.normals.data();
    for (std::size_t i = 0, j = 1; i < n; ++i, j = j + 1 == n ? 0 : j + 1) {
        const glm::vec2 e = p[j] - p[i];
        const float l = glm::length(e);
        normals[i] = l > 1e-6f ? Perp(e / l) * outward : glm::vec2(0.0f);
    }
    const glm::vec2 uv = atlas_.SolidUv();
    const Color clear(color.x, color.y, color.z, 0.0f);
    Vertex* ring = kept.ring.data();
    glm::vec2 lo = lo_, hi = hi_;
    bool painted = painted_;
    const auto holds = [&](const glm::vec2& q) {
        lo = painted ? glm::min(lo, q) : q;
        hi = painted ? glm::max(hi, q) : q;
        painted = true;
    };
    for (std::size_t i = 0, before = n - 1; i < n; before = i, ++i) {
        const glm::vec2 n0 = normals[before], n1 = normals[i];
        glm::vec2 miter = n0 + n1;
        const float ml = glm::length(miter);
        miter = ml > 1e-6f ? miter / ml : n0;
        const float cosHalf = std::max(glm::dot(miter, n0), 0.25f); // caps spikes at sharp corners
        const glm::vec2 d = miter * (kFringe * 0.5f / cosHalf);
        ring[2 * i] = {p[i] - d, uv, color};
        ring[2 * i + 1] = {p[i] + d, uv, clear};
        holds(ring[2 * i].position);
        holds(ring[2 * i + 1].position);
    }
    lo_ = lo;
    hi_ = hi;
    painted_ = painted;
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
