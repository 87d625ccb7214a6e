// Flat shapes with soft one-pixel edges, and text, appended to a draw list as triangles.
// Edges fade out over a thin ring instead of relying on multisampling, which WebGL on
// phones often lacks. A similarity (scale and offset) applies to everything painted,
// which is how a control's pulse, press or turn moves its whole subtree.
#pragma once
#include "platform/Color.h"
#include "platform/ScreenRect.h"
#include "platform/TextLabel.h"
#include "render/DrawList.h"

#include <cmath>
#include <glm/glm.hpp>
#include <initializer_list>
#include <span>
#include <string_view>

namespace buzz {

class GlyphAtlas;

/// p' = scale * turn(p) + offset, screen pixels; the turn is `angle` radians anticlockwise.
struct Similarity {
    float scale = 1.0f;
    glm::vec2 offset{0.0f};
    float angle = 0.0f;
    glm::vec2 Turn(const glm::vec2& v) const {
        if (angle == 0.0f) return v;
        const float c = std::cos(angle), s = std::sin(angle);
        return {c * v.x - s * v.y, s * v.x + c * v.y};
    }
    glm::vec2 Apply(const glm::vec2& p) const { return Turn(p) * scale + offset; }
    /// This one applied after `inner`.
    Similarity After(const Similarity& inner) const {
        return {scale * inner.scale, Apply(inner.offset), angle + inner.angle};
    }
    /// Scales by `s` and turns by `angle` about `pivot`, then shifts.
    static Similarity About(const glm::vec2& pivot, float s, const glm::vec2& shift = glm::vec2(0.0f),
                            float angle = 0.0f) {
        const Similarity turn{1.0f, glm::vec2(0.0f), angle};
        return {s, pivot - turn.Turn(pivot) * s + shift, angle};
    }
};

class Painter {
  public:
    Painter(DrawList& list, const GlyphAtlas& atlas) : list_(list), atlas_(atlas) {}

    Similarity transform;

    /// A convex polygon, either winding.
    void Polygon(std::span<const glm::vec2> points, const Color& color);
    void Polygon(std::initializer_list<glm::vec2> points, const Color& color) {
        Polygon(std::span<const glm::vec2>(points.begin(), points.size()), color);
    }
    void Rect(const ScreenRect& rect, const Color& color);
    void RoundedRect(const ScreenRect& rect, float radius, const Color& color);
    void Circle(const glm::vec2& centre, float radius, const Color& color);
    /// An ellipse spanned by two (conjugate) half-axes.
    void Ellipse(const glm::vec2& centre, const glm::vec2& axisA, const glm::vec2& axisB, const Color& color);
    /// A stadium: a thick segment with round ends.
    void Capsule(const glm::vec2& a, const glm::vec2& b, float radius, const Color& color);
    void Line(const glm::vec2& a, const glm::vec2& b, float width, const Color& color);

    /// One or more lines ('\n') of text centred vertically in `rect`, shrunk to fit its width.
    void Text(std::string_view text, const ScreenRect& rect, float height, const Color& color,
              TextAlign align);
    /// A single line with its centre at `centre`.
    void TextAt(std::string_view text, const glm::vec2& centre, float height, const Color& color);

    /// Segments a round edge of `radius` pixels gets.
    static int SegmentsFor(float radius);

    const DrawList& List() const { return list_; }
    /// Appends vertices painted before, as they are, which lie within `bounds`.
    void Append(std::span<const Vertex> vertices, const ScreenRect& bounds) {
        if (vertices.empty()) return;
        list_.vertices.insert(list_.vertices.end(), vertices.begin(), vertices.end());
        Holds(bounds.min);
        Holds(bounds.max);
    }

    /// Starts over the bounds of what is painted.
    void ResetBounds() { painted_ = false; }
    /// The smallest rectangle holding every vertex painted since ResetBounds (an empty
    /// one at the origin when none was).
    ScreenRect Bounds() const { return painted_ ? ScreenRect{lo_, hi_} : ScreenRect{}; }

  private:
    void Line(std::string_view text, float left, float baseline, float height, const Color& color);
    void Holds(const glm::vec2& p) {
        lo_ = painted_ ? glm::min(lo_, p) : p;
        hi_ = painted_ ? glm::max(hi_, p) : p;
        painted_ = true;
    }
    DrawList& list_;
    const GlyphAtlas& atlas_;
    glm::vec2 lo_{0.0f}, hi_{0.0f};
    bool painted_ = false;
};

} // namespace buzz
