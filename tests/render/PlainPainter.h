// The painter's shapes as they were first written, point by point with no shortcut: the
// reference the painter's own shapes must match vertex for vertex and bound for bound.
#pragma once
#include "render/DrawList.h"
#include "render/Painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <vector>

namespace buzz::testing {

// Turns shapes into triangles with a soft edge one pixel wide, appended to a vertex list that the
// caller owns and must keep alive. Each shape works out its outline in its own units and hands it
// to Polygon, which applies the transform, merges corners that fall together and writes the
// vertices. Transform has to be set before a shape is painted. The bounds gather over shapes until
// ResetBounds.
class PlainPainter {
  public:
    PlainPainter(std::vector<Vertex>& vertices, glm::vec2 uv) : vertices_(vertices), uv_(uv) {}

    Similarity transform;

    void Polygon(std::span<const glm::vec2> input, const Color& color) {
        if (input.size() < 3 || color.w <= 0.0f) return;
        std::vector<glm::vec2> p;
        for (const glm::vec2& point : input) {
            const glm::vec2 q = transform.Apply(point);
            // Compares with the last corner kept, not the last one given. A distance that is not a
            // number fails the test, so such a corner is dropped; if it comes first it is kept,
            // and the corners after it are dropped.
            if (p.empty() || glm::distance(q, p.back()) > 1e-3f) p.push_back(q);
        }
        // The outline closes on itself, so its end is checked against its start too. Dropping one
        // corner can bring another close one to the end, hence the loop.
        while (p.size() > 1 && glm::distance(p.front(), p.back()) <= 1e-3f)
            p.pop_back();
        const size_t n = p.size();
        if (n < 3) return;
        float area = 0.0f;
        for (size_t i = 0; i < n; ++i) {
            const size_t j = (i + 1) % n;
            area += p[i].x * p[j].y - p[j].x * p[i].y;
        }
        // This is twice the signed area. Outlines with next to none are left out before they reach
        // the list or the bounds.
        if (std::abs(area) < 1e-4f) return;
        // The sign of the area gives the winding, so either direction works. For (0,0), (10,0),
        // (10,10) the sum is 100, and the first edge's normal becomes (0,-1), away from the shape.
        const float outward = area > 0.0f ? -1.0f : 1.0f;
        std::vector<glm::vec2> normals(n), inner(n), outer(n);
        for (size_t i = 0; i < n; ++i) {
            const glm::vec2 e = p[(i + 1) % n] - p[i];
            const float l = glm::length(e);
            normals[i] = l > 1e-6f ? glm::vec2(-(e / l).y, (e / l).x) * outward : glm::vec2(0.0f);
        }
        for (size_t i = 0; i < n; ++i) {
            const glm::vec2 n0 = normals[(i + n - 1) % n], n1 = normals[i];
            glm::vec2 miter = n0 + n1;
            const float ml = glm::length(miter);
            miter = ml > 1e-6f ? miter / ml : n0;
            // Lengthens the step at a corner so that the edges beside it still move by half a
            // pixel. The floor of 0.25 holds a sharp spike to 0.5 / 0.25 = 2 pixels.
            const float cosHalf = std::max(glm::dot(miter, n0), 0.25f);
            const glm::vec2 d = miter * (1.0f * 0.5f / cosHalf);
            inner[i] = p[i] - d;
            outer[i] = p[i] + d;
            Holds(inner[i]);
            Holds(outer[i]);
        }
        // The same colour at zero opacity, so the fringe fades without changing hue.
        const Color clear(color.x, color.y, color.z, 0.0f);
        // A fan over the inside, then two triangles for each edge's fringe: n corners give 9n - 6
        // vertices, 21 for a triangle.
        for (size_t i = 1; i + 1 < n; ++i)
            vertices_.insert(vertices_.end(),
                             {{inner[0], uv_, color}, {inner[i], uv_, color}, {inner[i + 1], uv_, color}});
        for (size_t i = 0; i < n; ++i) {
            const size_t j = (i + 1) % n;
            vertices_.insert(vertices_.end(), {{inner[i], uv_, color},
                                               {outer[i], uv_, clear},
                                               {outer[j], uv_, clear},
                                               {inner[i], uv_, color},
                                               {outer[j], uv_, clear},
                                               {inner[j], uv_, color}});
        }
    }
    void Rect(const ScreenRect& r, const Color& color) {
        Polygon(std::vector<glm::vec2>{r.min, {r.max.x, r.min.y}, r.max, {r.min.x, r.max.y}}, color);
    }
    void RoundedRect(const ScreenRect& r, float radius, const Color& color) {
        const glm::vec2 size = r.Size();
        // A radius of 500 in a 60 by 60 rectangle becomes 30. The arcs then meet, and Polygon
        // merges the corners they share.
        radius = std::clamp(radius, 0.0f, std::min(size.x, size.y) * 0.5f);
        if (radius * transform.scale < 0.75f) return Rect(r, color);
        const int seg = std::max(2, Painter::SegmentsFor(radius * transform.scale) / 4);
        const glm::vec2 centres[4] = {{r.max.x - radius, r.max.y - radius},
                                      {r.min.x + radius, r.max.y - radius},
                                      {r.min.x + radius, r.min.y + radius},
                                      {r.max.x - radius, r.min.y + radius}};
        std::vector<glm::vec2> points;
        for (int corner = 0; corner < 4; ++corner)
            for (int s = 0; s <= seg; ++s) {
                const float a = Tau * 0.25f * (static_cast<float>(corner) + static_cast<float>(s) / seg);
                points.push_back(centres[corner] + radius * glm::vec2(std::cos(a), std::sin(a)));
            }
        Polygon(points, color);
    }
    void Ellipse(const glm::vec2& centre, const glm::vec2& a, const glm::vec2& b, const Color& color) {
        const int seg = Painter::SegmentsFor(std::max(glm::length(a), glm::length(b)) * transform.scale);
        std::vector<glm::vec2> points;
        for (int i = 0; i < seg; ++i) {
            const float t = Tau * static_cast<float>(i) / seg;
            points.push_back(centre + a * std::cos(t) + b * std::sin(t));
        }
        Polygon(points, color);
    }
    void Capsule(const glm::vec2& a, const glm::vec2& b, float radius, const Color& color) {
        glm::vec2 dir = b - a;
        const float len = glm::length(dir);
        // Without a length there is no direction to divide out, so the capsule becomes a circle.
        if (len < 1e-4f) return Ellipse(a, {radius, 0.0f}, {0.0f, radius}, color);
        dir /= len;
        const int seg = std::max(3, Painter::SegmentsFor(radius * transform.scale) / 2);
        std::vector<glm::vec2> points;
        const float base = std::atan2(dir.y, dir.x);
        for (int end = 0; end < 2; ++end)
            for (int s = 0; s <= seg; ++s) {
                // The first half circle goes round b, from a quarter turn before the direction to
                // a quarter turn after. The second goes on round a, and the joins between them
                // form the straight sides.
                const float t =
                    base - Tau * 0.25f + Tau * 0.5f * (static_cast<float>(s) / seg + static_cast<float>(end));
                points.push_back((end == 0 ? b : a) + radius * glm::vec2(std::cos(t), std::sin(t)));
            }
        Polygon(points, color);
    }
    void Line(const glm::vec2& a, const glm::vec2& b, float width, const Color& color) {
        const glm::vec2 d = b - a;
        const float len = glm::length(d);
        // Unlike a capsule, a line without length paints nothing.
        if (len < 1e-4f) return;
        const glm::vec2 side = glm::vec2(-(d / len).y, (d / len).x) * (width * 0.5f);
        Polygon(std::vector<glm::vec2>{a - side, b - side, b + side, a + side}, color);
    }

    // Clearing the flag is enough: the next point replaces both corners.
    void ResetBounds() { painted_ = false; }
    ScreenRect Bounds() const { return painted_ ? ScreenRect{lo_, hi_} : ScreenRect{}; }

  private:
    static constexpr float Tau = 2.0f * std::numbers::pi_v<float>;
    void Holds(const glm::vec2& p) {
        lo_ = painted_ ? glm::min(lo_, p) : p;
        hi_ = painted_ ? glm::max(hi_, p) : p;
        painted_ = true;
    }
    std::vector<Vertex>& vertices_;
    glm::vec2 uv_;
    glm::vec2 lo_{0.0f}, hi_{0.0f};
    bool painted_ = false;
};

} // namespace buzz::testing
