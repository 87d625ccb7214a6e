/*
 * Draws named cartoon shapes as flat polygons, ellipses and lines on screen. CartoonArt::Draw
 * looks the name up in kArts, projects the object's centre and half extents into a Frame, and
 * passes it with the material, time and painter to the art's function as a Context; names outside
 * the table go to SceneryArt. The art functions place their pieces in coordinates from -1 to 1 and
 * paint from back to front, so the order of their calls matters. Colours and numbers come through
 * Context, which supplies the fallbacks and checks reads against the table. The same table answers
 * the questions about names, properties and movement.
 */
#include "render/CartoonArt.h"

#include "platform/ArtNames.h"
#include "platform/Assert.h"
#include "platform/MaterialPropertyId.h"
#include "platform/SceneObject.h"
#include "platform/ShapeRenderer.h"
#include "render/Painter.h"
#include "render/PointList.h"
#include "render/SceneryArt.h"
#include "render/StillParts.h"
#include "render/WorldProjector.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace buzz {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Scales the colour and keeps its alpha: a channel of 0.5 becomes 0.36 at the default 0.72.
Color Darker(const Color& c, float k = 0.72f) {
    return {glm::vec3(c) * k, c.w};
}
// Moves the colour towards white by `k` and keeps its alpha: 0 changes nothing, 1 gives white, and
// a channel of 0.2 becomes 0.48 at the default 0.35.
Color Lighter(const Color& c, float k = 0.35f) {
    return {glm::mix(glm::vec3(c), glm::vec3(1.0f), k), c.w};
}

// A shape's flat drawing plane on screen: centre and the screen vectors of its local
// half extents. Art coordinates (u, v) run from -1 to 1 across the shape.
struct Frame {
    // After projection the two axes need not be perpendicular or equally long, so art mapped
    // through them slants and flattens with the view.
    glm::vec2 c{0.0f}, x{1.0f, 0.0f}, y{0.0f, 1.0f};
    glm::vec2 At(float u, float v) const { return c + x * u + y * v; }
    PointList Map(const PointList& uv) const {
        PointList out;
        for (const auto& p : uv)
            out.push_back(At(p.x, p.y));
        return out;
    }
    // One length for things that have no direction, such as line widths and circles: the square
    // root of the area the two axes span. Axes of 40 and 10 pixels at right angles give 20.
    float Scale() const { return std::sqrt(std::abs(x.x * y.y - x.y * y.x)); }
};

// The properties the arts read, by number: these names stand for MaterialProperty's own.
namespace Property {
// Inside this namespace `Color` is a property number, while outside it the bare name is the colour
// type, so the arts have to write Property::Color in full.
constexpr MaterialPropertyId Color = MaterialProperty::IdOf(MaterialProperty::Color);
constexpr MaterialPropertyId HoneyColor = MaterialProperty::IdOf(MaterialProperty::HoneyColor);
constexpr MaterialPropertyId TopColor = MaterialProperty::IdOf(MaterialProperty::TopColor);
constexpr MaterialPropertyId FoamColor = MaterialProperty::IdOf(MaterialProperty::FoamColor);
constexpr MaterialPropertyId RimColor = MaterialProperty::IdOf(MaterialProperty::RimColor);
constexpr MaterialPropertyId FillAmount = MaterialProperty::IdOf(MaterialProperty::FillAmount);
constexpr MaterialPropertyId FillEmpty = MaterialProperty::IdOf(MaterialProperty::FillEmpty);
constexpr MaterialPropertyId FillFull = MaterialProperty::IdOf(MaterialProperty::FillFull);
constexpr MaterialPropertyId StripeColor = MaterialProperty::IdOf(MaterialProperty::StripeColor);
constexpr MaterialPropertyId WingColor = MaterialProperty::IdOf(MaterialProperty::WingColor);
constexpr MaterialPropertyId CrownColor = MaterialProperty::IdOf(MaterialProperty::CrownColor);
constexpr MaterialPropertyId PotColor = MaterialProperty::IdOf(MaterialProperty::PotColor);
constexpr MaterialPropertyId CenterColor = MaterialProperty::IdOf(MaterialProperty::CenterColor);
constexpr MaterialPropertyId LidColor = MaterialProperty::IdOf(MaterialProperty::LidColor);
constexpr MaterialPropertyId BeltColor = MaterialProperty::IdOf(MaterialProperty::BeltColor);
constexpr MaterialPropertyId Speed = MaterialProperty::IdOf(MaterialProperty::Speed);
constexpr MaterialPropertyId GroundColor = MaterialProperty::IdOf(MaterialProperty::GroundColor);
constexpr MaterialPropertyId GroundLevel = MaterialProperty::IdOf(MaterialProperty::GroundLevel);
constexpr MaterialPropertyId Shelves = MaterialProperty::IdOf(MaterialProperty::Shelves);
constexpr MaterialPropertyId Rails = MaterialProperty::IdOf(MaterialProperty::Rails);
} // namespace Property

using Reads = std::vector<MaterialPropertyId>;

// Lasts for one Draw call: it holds references and plain pointers to things owned elsewhere, so an
// art must not keep it.
struct Context {
    const ShapeRenderer& shape;
    const Reads& reads; // the properties this art declares
    const Material* material;
    Painter& painter;
    Frame frame;
    glm::vec2 depthAxis; // screen vector of the local +Z half extent
    glm::vec3 fullHalf;  // half extents in screen pixels as if seen face on
    double time;
    glm::vec2 screen;  // the whole screen, pixels
    StillParts* parts; // a moving art's still parts as drawn before, or null

    // Draws a part that does not move with the time, or paints it as it was drawn before.
    template <class Fn> void Still(std::size_t part, Fn&& draw) const {
        // `part` has to be a different number for each still piece of an art, and `draw` must not
        // depend on the time, as a replayed piece keeps the look it had when first drawn. The
        // vertex count taken before drawing marks where the piece begins in the painter's list, so
        // nothing else may be painted between it and Keep.
        if (parts && parts->Replay(part, painter)) return;
        const std::size_t first = painter.List().vertices.size();
        draw();
        if (parts) parts->Keep(part, painter, first);
    }

    // White (a material's untouched main colour) means "the art's own colour".
    Color Get(MaterialPropertyId name, const Color& fallback) const {
        // The fallback is used without a material, without the property, or when the colour is
        // exactly white. This holds for each property read here, so a stripe colour set to pure
        // white also gives the art's own stripe.
        if (!Has(name)) return fallback;
        const Color color = material->GetColor(name);
        return color == Colors::White ? fallback : color;
    }
    float Float(MaterialPropertyId name, float fallback) const {
        return Has(name) ? material->GetFloat(name) : fallback;
    }
    // A colour the art adds only when the material names it.
    std::optional<Color> Extra(MaterialPropertyId name) const {
        // Unlike Get, this passes white through, since there is no colour of the art's own to
        // stand in for it.
        return Has(name) ? std::optional<Color>(material->GetColor(name)) : std::nullopt;
    }
    bool Has(MaterialPropertyId name) const {
        // Checked ahead of the material, so reading an undeclared property shows up even on an
        // object that has no material.
        BUZZ_ASSERT(std::find(reads.begin(), reads.end(), name) != reads.end(),
                    "an art reads a property it does not declare");
        return material && material->HasProperty(name);
    }
    // A per-object phase so a swarm does not flap in step.
    float Phase() const { return static_cast<float>(shape.Object().Id() % 97) * 0.61f; }
};

// Corners lie on the unit circle, going anticlockwise in art coordinates. Six sides from kPi / 6
// put the first at 30 degrees and the second at 90, which gives a hexagon with a corner at the
// top. Flower uses the corners as petal directions.
PointList RegularPolygon(int sides, float startAngle) {
    PointList points;
    for (int k = 0; k < sides; ++k) {
        const float a = startAngle + 2.0f * kPi * static_cast<float>(k) / static_cast<float>(sides);
        points.push_back({std::cos(a), std::sin(a)});
    }
    return points;
}

// Keeps the part of a convex polygon with v below `level` (still convex); `side` -1 keeps
// the part above it instead.
PointList ClipBelow(const PointList& poly, float level, float side = 1.0f) {
    // Walks the edges in order, keeping corners on the wanted side and adding a point where an
    // edge crosses the level. Multiplying both sides by `side` turns the comparison round for -1.
    // The result is empty when the whole polygon lies on the other side.
    PointList out;
    for (size_t i = 0; i < poly.size(); ++i) {
        const glm::vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
        const bool ina = a.y * side <= level * side, inb = b.y * side <= level * side;
        if (ina) out.push_back(a);
        // The ends lie on different sides here, so their heights differ and the division cannot be
        // by zero. An edge from v 0 to v 1 cut at 0.25 gets its new point a quarter of the way
        // along.
        if (ina != inb) out.push_back(glm::mix(a, b, (level - a.y) / (b.y - a.y)));
    }
    return out;
}

void Bee(const Context& k, bool queen) {
    // Heading is the object's Forward on screen; the body is drawn as seen from above at
    // its full length, so a bee flying into a tilted view does not shrink to a blob.
    glm::vec2 forward = k.depthAxis;
    const float width = k.fullHalf.x;
    // A bee heading almost straight towards or away from the camera has a very short axis on
    // screen, whose direction would be unsteady. Below 0.3 of the body's half width it is drawn
    // facing along the screen's x axis instead.
    if (glm::length(forward) < width * 0.3f) forward = glm::vec2(width, 0.0f);
    const glm::vec2 f = glm::normalize(forward) * k.fullHalf.z,
                    s = glm::normalize(glm::vec2(-f.y, f.x)) * width;
    Painter& p = k.painter;
    const Color body = k.Get(Property::Color, queen ? Hex(0xFFB22E) : Hex(0xFFCC33));
    const Color stripe = k.Get(Property::StripeColor, Hex(0x3A2A1C));
    // Here u runs along the heading, with the head near 1 and the sting at -1.25, and v runs
    // across the body. The frame's own axes are not used, only its centre.
    const auto at = [&](float u, float v) { return k.frame.c + f * u + s * v; };
    p.Ellipse(at(-0.05f, -0.08f), f * 1.05f, s * 0.85f, Color(0, 0, 0, 0.12f));
    p.Polygon({at(-1.25f, 0.0f), at(-0.8f, 0.2f), at(-0.8f, -0.2f)}, stripe);
    p.Ellipse(k.frame.c, f, s * 0.78f, body);
    p.Ellipse(at(-0.3f, 0.0f), f * 0.13f, s * 0.72f, stripe);
    p.Ellipse(at(0.15f, 0.0f), f * 0.12f, s * 0.76f, stripe);
    p.Circle(at(0.82f, 0.0f), width * 0.48f, stripe);
    p.Circle(at(0.95f, 0.22f), width * 0.14f, Colors::White);
    p.Circle(at(0.95f, -0.22f), width * 0.14f, Colors::White);
    // Stays between 0.45 and 1, so the wings never vanish. The absolute value makes two strokes of
    // each sine wave, about 38 / pi = 12 a second. A smaller beat makes the wing narrower and also
    // draws its centre in, from 1.0 to about 0.75 half widths.
    const float beat = 0.45f + 0.55f * std::abs(std::sin(static_cast<float>(k.time) * 38.0f + k.Phase()));
    const Color wing = k.Get(Property::WingColor, Color(0.93f, 0.97f, 1.0f, 0.78f));
    for (float side : {1.0f, -1.0f})
        p.Ellipse(at(-0.05f, side * (0.55f + 0.45f * beat)), f * 0.42f, s * (0.62f * beat), wing);
    if (queen) {
        const Color gold = k.Get(Property::CrownColor, Hex(0xFFD700));
        // The crown sits at the centre of the head, u 0.82, and its points reach forward along the
        // heading, in keeping with the view from above.
        const glm::vec2 base = at(0.82f, 0.0f);
        const glm::vec2 up = glm::normalize(f) * width * 0.9f, side = s * 0.6f;
        p.Polygon({base - side, base + side, base + side + up, base + up * 0.55f, base - side + up}, gold);
        p.Circle(base + up * 0.55f, width * 0.12f, Hex(0xE0457B));
    }
}

void Hive(const Context& k) {
    Painter& p = k.painter;
    const Frame& fr = k.frame;
    const Color wood = k.Get(Property::Color, Hex(0xF2B544));
    const Color honey = k.Get(Property::HoneyColor, Hex(0xF08C00));
    const auto hex = RegularPolygon(6, kPi / 6.0f);
    // Shrinks the hexagon about its centre and then shifts it in art units, so the shadow, the
    // frame, the face and the honey all come from one outline.
    auto scaled = [&](float r, glm::vec2 shift) {
        PointList out;
        for (const auto& q : hex)
            out.push_back(q * r + shift);
        return out;
    };
    p.Polygon(fr.Map(scaled(1.0f, {0.04f, -0.07f})), Color(0, 0, 0, 0.15f));
    p.Polygon(fr.Map(scaled(1.0f, {0, 0})), Darker(wood, 0.62f));
    p.Polygon(fr.Map(scaled(0.86f, {0, 0})), wood);
    const float fill = std::clamp(k.Float(Property::FillAmount, 0.0f), 0.0f, 1.0f);
    // An empty hive has to skip this block: the rim hexagon reaches down to -0.84 and is cut 0.03
    // above the level, so a sliver of it would show even at a fill of 0.
    if (fill > 0.0f) {
        // Runs from the lowest to the highest corner of the 0.78 honey hexagon: a fill of 0 gives
        // -0.78, 0.5 gives 0 and 1 gives 0.78. The level follows height, not area, so equal steps
        // of fill add less honey near the two tips.
        const float level = -0.78f + 1.56f * fill;
        // Cuts the honey hexagon twice, keeping what lies below `hi` and then what lies above
        // `lo`, so the strip follows the slanted walls instead of sticking out of them.
        const auto band = [&](float lo, float hi) {
            return fr.Map(ClipBelow(ClipBelow(scaled(0.78f, {0, 0}), hi), lo, -1.0f));
        };
        // Painted under the honey and a little larger, so what stays visible is a border along the
        // walls and a line just above the surface.
        if (auto rim = k.Extra(Property::RimColor))
            p.Polygon(fr.Map(ClipBelow(scaled(0.84f, {0, 0}), level + 0.03f)), *rim);
        p.Polygon(fr.Map(ClipBelow(scaled(0.78f, {0, 0}), level)), honey);
        if (auto top = k.Extra(Property::TopColor)) p.Polygon(band(level - 0.08f, level), *top);
        if (auto foam = k.Extra(Property::FoamColor)) p.Polygon(band(level, level + 0.05f), *foam);
    }
    // The comb lines come after the honey and are partly see-through, so they stay visible on a
    // full hive and the honey shows through them.
    for (float row : {0.35f, 0.0f})
        p.Line(fr.At(-0.6f, row), fr.At(0.6f, row), fr.Scale() * 0.05f,
               Color(Darker(wood, 0.8f).x, Darker(wood, 0.8f).y, Darker(wood, 0.8f).z, 0.6f));
    p.Ellipse(fr.At(0.0f, -0.45f), fr.x * 0.22f, fr.y * 0.14f, Hex(0x4A2A12));
    p.Ellipse(fr.At(-0.42f, 0.42f), fr.x * 0.14f, fr.y * 0.08f, Color(1, 1, 1, 0.4f));
}

void Plant(const Context& k) {
    Painter& p = k.painter;
    const Frame& fr = k.frame;
    const Color leaf = k.Get(Property::Color, Hex(0x5DBB4A));
    const Color pot = k.Get(Property::PotColor, Hex(0xD9774B));
    // The stem goes in first and reaches down to -0.4, so the leaves cover its top and the pot's
    // rim, from -0.42 to -0.2, hides its foot.
    p.Line(fr.At(0.0f, -0.4f), fr.At(0.0f, 0.3f), fr.Scale() * 0.1f, Darker(leaf, 0.7f));
    p.Ellipse(fr.At(-0.35f, 0.15f), fr.x * 0.42f, fr.y * 0.3f, Darker(leaf, 0.85f));
    p.Ellipse(fr.At(0.35f, 0.25f), fr.x * 0.42f, fr.y * 0.3f, Darker(leaf, 0.9f));
    p.Ellipse(fr.At(0.0f, 0.55f), fr.x * 0.45f, fr.y * 0.38f, leaf);
    p.Ellipse(fr.At(-0.12f, 0.68f), fr.x * 0.15f, fr.y * 0.1f, Lighter(leaf, 0.4f));
    p.Polygon(fr.Map({{-0.55f, -0.35f}, {0.55f, -0.35f}, {0.42f, -1.0f}, {-0.42f, -1.0f}}), pot);
    p.Polygon(fr.Map({{-0.65f, -0.2f}, {0.65f, -0.2f}, {0.65f, -0.42f}, {-0.65f, -0.42f}}),
              Darker(pot, 0.85f));
}

void Flower(const Context& k) {
    static const Color palette[] = {Hex(0xFF6F91), Hex(0xFFC15E), Hex(0xB983FF), Hex(0xFF8C42),
                                    Hex(0x6EC6FF)};
    Painter& p = k.painter;
    const Frame& fr = k.frame;
    // Without a colour from the material the object's number picks one, so a flower keeps its
    // colour from frame to frame while neighbours differ: number 12 takes entry 12 % 5 = 2.
    const Color petal = k.Get(Property::Color, palette[k.shape.Object().Id() % 5]);
    p.Line(fr.At(0.0f, -1.0f), fr.At(0.0f, 0.0f), fr.Scale() * 0.09f, Hex(0x4E9A3A));
    p.Ellipse(fr.At(0.22f, -0.55f), fr.x * 0.22f, fr.y * 0.1f, Hex(0x5DBB4A));
    // Six petals sit 0.42 from the flower's centre at v 0.2, the first pointing straight up. The
    // middle is painted afterwards and covers the place where they meet.
    for (const auto& dir : RegularPolygon(6, kPi / 2.0f))
        p.Ellipse(fr.At(dir.x * 0.42f, 0.2f + dir.y * 0.42f), fr.x * 0.3f, fr.y * 0.3f, petal);
    p.Circle(fr.At(0.0f, 0.2f), fr.Scale() * 0.28f, k.Get(Property::CenterColor, Hex(0xFFB627)));
    p.Circle(fr.At(-0.08f, 0.28f), fr.Scale() * 0.08f, Color(1, 1, 1, 0.5f));
}

void Egg(const Context& k) {
    Painter& p = k.painter;
    const Frame& fr = k.frame;
    const Color shell = k.Get(Property::Color, Hex(0xFFF3DA));
    // The shaded shell is slightly larger than the lit one, which is shifted left and up, so a
    // darker edge remains at the lower right.
    p.Ellipse(fr.At(0.0f, -0.05f), fr.x * 0.8f, fr.y, Darker(shell, 0.86f));
    p.Ellipse(fr.At(-0.05f, 0.02f), fr.x * 0.72f, fr.y * 0.92f, shell);
    p.Ellipse(fr.At(-0.3f, 0.4f), fr.x * 0.14f, fr.y * 0.2f, Color(1, 1, 1, 0.7f));
}

void HoneyDrop(const Context& k) {
    Painter& p = k.painter;
    const Frame& fr = k.frame;
    // Three choices in turn: the honey colour, then the main colour, then the built-in amber.
    // White counts as not set at both steps.
    const Color amber = k.Get(Property::HoneyColor, k.Get(Property::Color, Hex(0xF5A623)));
    PointList drop;
    for (int i = 0; i <= 20; ++i) {
        const float a = -kPi / 6.0f - (4.0f * kPi / 3.0f) * static_cast<float>(i) / 20.0f;
        drop.push_back({std::cos(a) * 0.7f, -0.3f + std::sin(a) * 0.7f});
    }
    drop.push_back({0.0f, 1.0f});
    p.Polygon(fr.Map(drop), Darker(amber, 0.85f));
    // The outline is shrunk in place once its dark copy has been painted, so the order matters:
    // the lighter copy leaves the dark one showing as an edge.
    for (auto& q : drop)
        q = q * 0.8f + glm::vec2(-0.04f, 0.02f);
    p.Polygon(fr.Map(drop), amber);
    p.Ellipse(fr.At(-0.25f, -0.15f), fr.x * 0.14f, fr.y * 0.2f, Color(1, 1, 1, 0.6f));
}

void Jar(const Context& k) {
    Painter& p = k.painter;
    const Frame& fr = k.frame;
    const Color honey = k.Get(Property::HoneyColor, k.Get(Property::Color, Hex(0xF5A623)));
    const Color lid = k.Get(Property::LidColor, Hex(0xC8553D));
    // A scene may count its level on its own scale: `_FillEmpty` and `_FillFull` name its ends.
    const float empty = k.Float(Property::FillEmpty, 0.0f), full = k.Float(Property::FillFull, 1.0f);
    const float span = full - empty;
    // Ends that coincide count as an empty jar, which avoids dividing by zero. With ends 20 and
    // 120 an amount of 70 gives 50 / 100 = 0.5. The ends may also run backwards: empty 1, full 0
    // and amount 0.25 give 0.75. Without an amount the jar reads as empty, since the fallback is
    // the empty end itself.
    const float level = std::abs(span) < 1e-6f ? 0.0f : (k.Float(Property::FillAmount, empty) - empty) / span;
    const float fill = std::clamp(level, 0.0f, 1.0f);
    const auto box = [&](float u0, float v0, float u1, float v1) {
        return fr.Map({{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}});
    };
    p.Polygon(box(-0.9f, -1.0f, 0.9f, 0.72f), Color(0.75f, 0.9f, 1.0f, 0.45f));
    if (fill > 0.0f) {
        // Goes from the jar's floor at -0.92 to 0.64, so even with the rim or the foam on top a
        // full jar stays below the lid, which starts at 0.72. Half full gives -0.14.
        const float top = -0.92f + 1.56f * fill;
        if (auto rim = k.Extra(Property::RimColor)) p.Polygon(box(-0.86f, -0.96f, 0.86f, top + 0.03f), *rim);
        p.Polygon(box(-0.8f, -0.92f, 0.8f, top), honey);
        // The band at the surface is painted for any honey at all, in a lighter honey tone if the
        // material names no colour; the rim and the foam appear only when it does.
        p.Polygon(box(-0.8f, top - 0.06f, 0.8f, top), k.Get(Property::TopColor, Lighter(honey, 0.3f)));
        if (auto foam = k.Extra(Property::FoamColor)) p.Polygon(box(-0.8f, top, 0.8f, top + 0.05f), *foam);
    }
    // The gloss is painted over the honey, so it looks like a reflection on the glass in front.
    p.Polygon(box(-0.72f, -0.7f, -0.55f, 0.55f), Color(1, 1, 1, 0.45f));
    p.Polygon(box(-1.0f, 0.72f, 1.0f, 1.0f), lid);
    p.Polygon(box(-1.0f, 0.72f, 1.0f, 0.8f), Darker(lid, 0.8f));
}

void Conveyor(const Context& k) {
    Painter& p = k.painter;
    const Frame& fr = k.frame;
    const Color rim = k.Get(Property::Color, Hex(0xE0B040));
    const Color belt = k.Get(Property::BeltColor, Hex(0x4A3B35));
    const float speed = k.Float(Property::Speed, 1.0f);
    const auto box = [&](float u0, float v0, float u1, float v1) {
        return fr.Map({{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}});
    };
    p.Polygon(box(-1.0f, -1.0f, 1.0f, 1.0f), rim);
    p.Polygon(box(-0.97f, -0.7f, 0.97f, 0.7f), belt);
    // Stripes every 0.2 of the length slide along; spacing in art units, so it scales.
    const float shift = std::fmod(static_cast<float>(k.time) * speed * 0.25f, 0.2f);
    // A negative speed gives a negative remainder; adding one spacing keeps the first stripe from
    // starting left of the belt. Stripes are 0.04 wide and start before 0.92, so the last one ends
    // inside the belt's edge at 0.97.
    for (float u = -0.96f + (shift < 0 ? shift + 0.2f : shift); u < 0.92f; u += 0.2f)
        p.Polygon(box(u, -0.6f, u + 0.04f, 0.6f), Lighter(belt, 0.18f));
}

void Roller(const Context& k) {
    Painter& p = k.painter;
    const Frame& fr = k.frame;
    const Color color = k.Get(Property::Color, Hex(0xE0B040));
    // The speed is in radians a second, and without one the roller stands still.
    const float spin = static_cast<float>(k.time) * k.Float(Property::Speed, 0.0f);
    p.Ellipse(fr.c, fr.x, fr.y, Darker(color, 0.7f));
    p.Ellipse(fr.c, fr.x * 0.8f, fr.y * 0.8f, color);
    // Three lines through the centre, 60 degrees apart, make six spokes. Their ends are mapped
    // through the frame, so they flatten together with the disc when it is seen at a slant.
    for (int i = 0; i < 3; ++i) {
        const float a = spin + kPi * static_cast<float>(i) / 3.0f;
        const glm::vec2 d(std::cos(a) * 0.7f, std::sin(a) * 0.7f);
        p.Line(fr.At(-d.x, -d.y), fr.At(d.x, d.y), fr.Scale() * 0.12f, Darker(color, 0.8f));
    }
    p.Ellipse(fr.c, fr.x * 0.18f, fr.y * 0.18f, Darker(color, 0.55f));
}

// The sky fills the whole screen whatever its shape, and the ground runs from the
// backdrop's ground line to the screen's bottom edge, so no window sees past either.
void Background(const Context& k) {
    Painter& p = k.painter;
    const Frame& fr = k.frame;
    const Color sky = k.Get(Property::Color, Hex(0x8FD3FF));
    const float w = k.screen.x, h = k.screen.y;
    // A strip over the whole width of the screen between two heights in pixels, counted upwards
    // from the bottom edge.
    const auto across = [&](float y0, float y1) {
        return PointList{{0.0f, y0}, {w, y0}, {w, y1}, {0.0f, y1}};
    };
    k.Still(0, [&] {
        p.Polygon(across(0.0f, h), sky);
        // The sky lightens upwards in soft steps.
        for (int band = 1; band <= 4; ++band) {
            // The steps begin at v -0.05, 0.1, 0.25 and 0.4, and each runs on to the top of the
            // screen, so the faint white layers add up towards it. Limiting the start to the
            // screen's height keeps a step that begins above the top from turning over.
            const float v = -0.2f + 0.15f * static_cast<float>(band);
            p.Polygon(across(std::min(fr.At(0.0f, v).y, h), h), Color(1, 1, 1, 0.045f));
        }
    });
    // A few soft clouds drifting slowly; they wrap around the backdrop's width.
    const Color cloud = Lighter(sky, 0.75f);
    // The remainder is taken in double before narrowing to float, so the drift stays smooth after
    // a long running time. One round of 2.4 units takes 240 s.
    const float drift = static_cast<float>(std::fmod(k.time * 0.01, 2.4));
    for (int i = 0; i < 3; ++i) {
        // The clouds start at -0.6, 0 and 0.6. One that passes 1.2 moves back by 2.4, so it leaves
        // and returns beyond the backdrop's edges at -1 and 1. The heights come out as 0.2, 0.44
        // and 0.32, which keeps them out of a row.
        float u = -0.6f + 0.6f * static_cast<float>(i) + drift;
        if (u > 1.2f) u -= 2.4f;
        const float v = 0.2f + 0.12f * static_cast<float>((i * 2) % 3);
        const float r = 0.05f + 0.015f * static_cast<float>(i % 2);
        p.Ellipse(fr.At(u, v), fr.x * (r * 2.2f), fr.y * (r * 0.7f), cloud);
        p.Ellipse(fr.At(u - r * 0.7f, v + r * 0.35f), fr.x * r, fr.y * (r * 0.8f), cloud);
        p.Ellipse(fr.At(u + r * 0.6f, v + r * 0.5f), fr.x * (r * 1.2f), fr.y * r, cloud);
    }
    const auto groundColor = k.Extra(Property::GroundColor);
    // Without a ground colour in the material the backdrop is sky and clouds alone.
    if (!groundColor) return;
    const Color ground = *groundColor;
    const float top = k.Float(Property::GroundLevel, -0.4f);
    // Kept as a part of its own because the moving clouds lie between sky and ground: they are
    // painted anew after part 0 and have to be covered by this one.
    k.Still(1, [&] {
        // A ground line above the screen fills all of it, and one below the bottom edge leaves a
        // strip of no height.
        p.Polygon(across(0.0f, std::clamp(fr.At(0.0f, top).y, 0.0f, h)), ground);
        // Soft hills along the ground line, as far as the screen reaches either way.
        const float step = std::max(std::abs(fr.x.x) * 0.5f, 1.0f);
        // Starts at or just left of the screen's left edge while staying in step with the
        // backdrop's centre: a centre at 500 and a step of 300 start at 500 - 2 * 300 = -100. The
        // step is at least one pixel, so the loop ends even for a backdrop with no width on
        // screen.
        for (float x = fr.c.x - std::ceil(fr.c.x / step) * step; x <= w + step; x += step)
            p.Ellipse({x, fr.At(0.0f, top).y}, fr.x * 0.32f, fr.y * 0.06f, ground);
    });
}

// Furniture: `_Shelves` boards spread evenly from the bottom to the top (default 1, centred)
// and, when `_Rails` is 1, two side rails holding them.
void Shelf(const Context& k) {
    Painter& p = k.painter;
    const Frame& fr = k.frame;
    const Color wood = k.Get(Property::Color, Hex(0xC8925A));
    // The fraction is dropped and at least one board remains, so 3.9 gives 3 and 0 gives 1.
    const int boards = std::max(1, static_cast<int>(k.Float(Property::Shelves, 1.0f)));
    // A single board fills the whole height of the shape. Several share 0.35 of it between them,
    // so two are 0.175 thick each and more boards become thinner.
    const float thick = boards == 1 ? 2.0f : 0.35f / static_cast<float>(boards);
    // The number serves as a switch, hence the comparison with one half. The rails are painted
    // before the boards, which then cross in front of them.
    if (k.Float(Property::Rails, 0.0f) > 0.5f)
        for (float u : {-0.9f, 0.9f}) {
            p.Polygon(fr.Map({{u - 0.07f, -1.0f}, {u + 0.07f, -1.0f}, {u + 0.07f, 1.0f}, {u - 0.07f, 1.0f}}),
                      Darker(wood, 0.8f));
            p.Polygon(fr.Map({{u - 0.07f, -1.0f}, {u - 0.02f, -1.0f}, {u - 0.02f, 1.0f}, {u - 0.07f, 1.0f}}),
                      Lighter(wood, 0.15f));
        }
    for (int b = 0; b < boards; ++b) {
        // The lowest board rests on -1 and the highest ends at 1, with the rest evenly between:
        // three boards have their middles at about -0.94, 0 and 0.94. One board needs its own
        // case, as boards - 1 would divide by zero.
        const float mid = boards == 1
                              ? 0.0f
                              : -1.0f + thick * 0.5f +
                                    (2.0f - thick) * static_cast<float>(b) / static_cast<float>(boards - 1);
        const float lo = mid - thick * 0.5f, hi = mid + thick * 0.5f;
        p.Polygon(fr.Map({{-1.0f, lo - thick * 0.15f}, {1.0f, lo - thick * 0.15f}, {1.0f, hi}, {-1.0f, hi}}),
                  Color(0, 0, 0, 0.12f));
        p.Polygon(fr.Map({{-1.0f, lo}, {1.0f, lo}, {1.0f, hi}, {-1.0f, hi}}), Darker(wood, 0.78f));
        // The face leaves the lower 40 percent of the board's thickness in the darker tone, which
        // reads as its shaded edge.
        p.Polygon(fr.Map({{-1.0f, lo + thick * 0.4f}, {1.0f, lo + thick * 0.4f}, {1.0f, hi}, {-1.0f, hi}}),
                  wood);
        p.Polygon(fr.Map({{-0.96f, hi - thick * 0.18f},
                          {0.96f, hi - thick * 0.18f},
                          {0.96f, hi - thick * 0.08f},
                          {-0.96f, hi - thick * 0.08f}}),
                  Lighter(wood, 0.3f));
    }
}

using ArtFn = void (*)(const Context&);
// One row of the table. `reads` serves both the check in Context::Has and the answer of
// PropertiesOf, so a property an art starts to read must be added to its row.
struct NamedArt {
    std::string_view name;
    ArtFn draw;
    Reads reads;
    bool moves = false; // whether the time changes the drawing
};
void BeeArt(const Context& k) {
    Bee(k, false);
}
void QueenArt(const Context& k) {
    Bee(k, true);
}
const Reads kHoney = {Property::Color,    Property::HoneyColor, Property::FillAmount,
                      Property::TopColor, Property::FoamColor,  Property::RimColor};
// `moves` has to be true for an art that uses the time, as Bee, Queen, Conveyor, Roller and
// Background do; it is what MovesWithTime reports to callers.
const NamedArt kArts[] = {
    {ShapeName::Bee, BeeArt, {Property::Color, Property::StripeColor, Property::WingColor}, true},
    {ShapeName::Queen,
     QueenArt,
     {Property::Color, Property::StripeColor, Property::WingColor, Property::CrownColor},
     true},
    {ShapeName::Hive, Hive, kHoney},
    {ShapeName::Plant, Plant, {Property::Color, Property::PotColor}},
    {ShapeName::Flower, Flower, {Property::Color, Property::CenterColor}},
    {ShapeName::Egg, Egg, {Property::Color}},
    {ShapeName::HoneyDrop, HoneyDrop, {Property::Color, Property::HoneyColor}},
    {ShapeName::Jar,
     Jar,
     {Property::Color, Property::HoneyColor, Property::LidColor, Property::FillAmount, Property::FillEmpty,
      Property::FillFull, Property::TopColor, Property::FoamColor, Property::RimColor}},
    {ShapeName::Conveyor, Conveyor, {Property::Color, Property::BeltColor, Property::Speed}, true},
    {ShapeName::Roller, Roller, {Property::Color, Property::Speed}, true},
    {ShapeName::Shelf, Shelf, {Property::Color, Property::Shelves, Property::Rails}},
    {ShapeName::Background,
     Background,
     {Property::Color, Property::GroundColor, Property::GroundLevel},
     true}};

// Scenery reads no property: its own colours are the place's.
const std::vector<std::string_view> kSceneryReads = {MaterialProperty::Color};

// The result points into kArts itself, so PropertiesOf can get the row number by subtracting the
// start of the table.
const NamedArt* Find(std::string_view name) {
    const auto art =
        std::find_if(std::begin(kArts), std::end(kArts), [&](const NamedArt& a) { return a.name == name; });
    return art == std::end(kArts) ? nullptr : art;
}

} // namespace

bool CartoonArt::Knows(std::string_view name) {
    return Find(name) != nullptr || SceneryArt::Knows(name);
}

bool CartoonArt::IsScenery(std::string_view name) {
    return SceneryArt::Knows(name);
}

bool CartoonArt::MovesWithTime(std::string_view name) {
    const NamedArt* art = Find(name);
    return art ? art->moves : SceneryArt::MovesWithTime(name);
}

const std::vector<std::string_view>& CartoonArt::PropertiesOf(std::string_view name) {
    static const std::vector<std::string_view> none;
    // Built once, on the first call, with one list per row in the order of kArts. It does not
    // change afterwards, so the references handed out stay valid.
    static const std::vector<std::vector<std::string_view>> names = [] {
        std::vector<std::vector<std::string_view>> out;
        for (const NamedArt& art : kArts) {
            out.emplace_back();
            for (MaterialPropertyId id : art.reads)
                out.back().push_back(MaterialProperty::NameOf(id));
        }
        return out;
    }();
    if (SceneryArt::Knows(name)) return kSceneryReads;
    const NamedArt* art = Find(name);
    return art ? names[static_cast<std::size_t>(art - std::begin(kArts))] : none;
}

const std::vector<std::string_view>& CartoonArt::Names() {
    // The table's own arts come first and the scenery after them; the list is put together once
    // and then shared.
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> out;
        for (const NamedArt& a : kArts)
            out.push_back(a.name);
        for (std::string_view name : SceneryArt::Names())
            out.push_back(name);
        return out;
    }();
    return names;
}

// Returns false and paints nothing for a name that neither the table nor the scenery knows. The
// object's shape name, size, transform and material are read afresh on each call.
bool CartoonArt::Draw(const ShapeRenderer& shape, const WorldProjector& projector, Painter& painter,
                      double time, StillParts* parts) {
    const NamedArt* art = Find(shape.shapeName);
    if (!art && !SceneryArt::Knows(shape.shapeName)) return false;
    const glm::mat4 toWorld = shape.GetTransform().LocalToWorld();
    const glm::vec3 half = shape.size * 0.5f;
    // Takes a point in the object's own space to screen pixels. The axes below are differences
    // between two such points, so rotation, scale and perspective are already in them.
    const auto screen = [&](const glm::vec3& local) {
        return projector.Project(glm::vec3(toWorld * glm::vec4(local, 1.0f))).position;
    };
    Frame frame;
    frame.c = screen(glm::vec3(0.0f));
    frame.x = screen({half.x, 0, 0}) - frame.c;
    frame.y = screen({0, half.y, 0}) - frame.c;
    // Also the heading for Bee. It replaces the vertical axis when the frame is nearly flat: with
    // an x axis of 100 pixels, that is when y rises less than 0.1 pixel from it.
    const glm::vec2 depth = screen({0, 0, half.z}) - frame.c;
    // Seen along its own Y (a camera from above): draw on the X-Z plane instead.
    if (std::abs(frame.x.x * frame.y.y - frame.x.y * frame.y.x) < 1e-3f * glm::dot(frame.x, frame.x))
        frame.y = depth;
    // The lengths of the matrix columns are the object's scales, so this gives its size without
    // the shortening of a tilted view. A scale of 2, a half extent of 0.5 and 100 pixels per unit
    // make 100 pixels.
    const float perUnit = projector.PixelsPerUnit(glm::vec3(toWorld[3]));
    const glm::vec3 fullHalf(glm::length(glm::vec3(toWorld[0])) * half.x,
                             glm::length(glm::vec3(toWorld[1])) * half.y,
                             glm::length(glm::vec3(toWorld[2])) * half.z);
    // Scenery gets the frame and the time but neither the material nor the still parts.
    if (!art) return SceneryArt::Draw(shape.shapeName, frame.c, frame.x, frame.y, time, painter);
    // Filled by position, so the order here must follow the members of Context.
    const Context context{shape,
                          art->reads,
                          shape.MainMaterial(),
                          painter,
                          frame,
                          depth,
                          fullHalf * perUnit,
                          time,
                          projector.Screen(),
                          parts};
    art->draw(context);
    return true;
}

} // namespace buzz
