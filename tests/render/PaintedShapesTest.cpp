// The painter's shapes are the plain painter's to the bit: every vertex, in order, and the
// bounds of what was painted, for awkward outlines (repeated corners, slivers, spikes,
// outlines longer than any before) and for a seeded crowd of random ones, under plain,
// scaled and turned transforms.
#include "PlainPainter.h"
#include "SameDrawList.h"

#include "render/GlyphAtlas.h"
#include "render/Painter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace buzz::testing {
namespace {

// Paints each shape case twice, once through the real painter and once through the reference, and
// demands equal bits. A ShapeCase holds one shape as data, Paint turns it into the matching call
// on either painter, and ExpectSamePainting runs a list of cases under each transform. One test
// feeds it outlines picked by hand, the other outlines drawn from a seeded generator. Both lists
// keep growing through a transform, so the order of the cases is part of what is tested.
enum class Kind { Polygon, Rect, RoundedRect, Ellipse, Capsule, Line };

// Which fields count depends on the kind: an ellipse reads its centre from points[0] and its
// half-axes from a and b, while the others leave a and b unused. The cases fill the fields by
// position, so a new field in the middle would shift the values after it.
struct ShapeCase {
    std::string what;
    Kind kind;
    std::vector<glm::vec2> points; // a polygon's corners, or a shape's two points
    glm::vec2 a{0.0f}, b{0.0f};    // an ellipse's half-axes
    float size = 0.0f;             // a radius or a width
    Color color{0.9f, 0.5f, 0.2f, 1.0f};
};

// A template, so that both painters get the very same call with the same arguments. All kinds but
// Polygon and Ellipse read p[0] and p[1] and so need two points; for the rectangles these are the
// minimum and the maximum corner.
template <class P> void Paint(P& painter, const ShapeCase& c) {
    const std::vector<glm::vec2>& p = c.points;
    switch (c.kind) {
    case Kind::Polygon:
        return painter.Polygon(p, c.color);
    case Kind::Rect:
        return painter.Rect({p[0], p[1]}, c.color);
    case Kind::RoundedRect:
        return painter.RoundedRect({p[0], p[1]}, c.size, c.color);
    case Kind::Ellipse:
        return painter.Ellipse(p[0], c.a, c.b, c.color);
    case Kind::Capsule:
        return painter.Capsule(p[0], p[1], c.size, c.color);
    case Kind::Line:
        return painter.Line(p[0], p[1], c.size, c.color);
    }
}

// The angle stops one step short of the full turn, so the first corner isn't repeated: five
// corners lie at 0, 72, 144, 216 and 288 degrees.
std::vector<glm::vec2> Round(int corners, glm::vec2 centre, float radius) {
    std::vector<glm::vec2> out;
    for (int k = 0; k < corners; ++k) {
        const float t = 6.2831853f * static_cast<float>(k) / static_cast<float>(corners);
        out.push_back(centre + radius * glm::vec2(std::cos(t), std::sin(t)));
    }
    return out;
}

// Scale, offset and angle. The last one shrinks shapes until the pixel limits take over: a radius
// of 12 becomes 0.048 and is painted as a plain rectangle, and corners less than 0.25 apart fall
// within a thousandth of a pixel and merge.
const Similarity kTransforms[] = {
    {},
    {1.7f, {13.25f, -4.5f}, 0.0f},
    {0.8f, {-40.0f, 220.0f}, 0.6f},
    {1.0f, {0.0f, 0.0f}, -2.9f},
    {0.004f, {3.0f, 3.0f}, 0.0f},
};

// Paints each case with both painters under every transform, one after another into the
// same lists, and compares them after every case.
void ExpectSamePainting(const std::vector<ShapeCase>& cases) {
    GlyphAtlas atlas;
    for (const Similarity& transform : kTransforms) {
        DrawList list;
        // A vertex already in the list shows that a painter adds after what is there. The copy
        // below is taken afterwards, so both lists start equal.
        list.vertices.push_back({{5.0f, 6.0f}, {0.0f, 0.0f}, Colors::White});
        DrawList plain = list;
        Painter painter(list, atlas);
        // The reference gets the atlas's solid texture point, since texture coordinates are
        // compared as well.
        PlainPainter reference(plain.vertices, atlas.SolidUv());
        painter.transform = reference.transform = transform;
        // The case has to stay a reference into the vector: its address less data() is its index,
        // which decides whether the bounds start over. Cases 0 and 1 share one run of bounds, 2
        // and 3 the next.
        for (const ShapeCase& c : cases) {
            // Bounds start over before every other shape and run on across the rest.
            if ((&c - cases.data()) % 2 == 0) {
                painter.ResetBounds();
                reference.ResetBounds();
            }
            Paint(painter, c);
            Paint(reference, c);
            const std::string where = c.what + " turned " + std::to_string(transform.angle) + ", scaled " +
                                      std::to_string(transform.scale);
            // The assertion leaves the function at the first difference. Both lists go on growing,
            // so each later comparison would fail on the same vertex and hide where it began.
            ASSERT_TRUE(SameDrawList(list, plain)) << where;
            const ScreenRect got = painter.Bounds(), want = reference.Bounds();
            // Compared as bytes, because a bound that is not a number would be unequal to itself,
            // and because 0 and -0 would pass as equal.
            ASSERT_EQ(std::memcmp(&got, &want, sizeof(ScreenRect)), 0) << where;
        }
    }
}

constexpr float kInfinity = std::numeric_limits<float>::infinity();
// Comparisons with this value are false, so the way round a test is written decides whether such a
// corner is kept or dropped.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(PaintedShapes, AwkwardOutlinesPaintAsThePlainPainterDoes) {
    const Color faint(0.2f, 0.4f, 0.9f, 0.3f);
    // The order matters for the pair of 200 and 5 corners: anything a painter kept from the long
    // outline would show in the short one. Some cases are meant to paint nothing, such as the
    // sliver, whose doubled area of 100 x 0.0000005 = 0.00005 is under the limit of 0.0001 when
    // untransformed.
    std::vector<ShapeCase> cases = {
        {"a triangle", Kind::Polygon, {{0, 0}, {40, 0}, {20, 30}}},
        {"a clockwise triangle", Kind::Polygon, {{0, 0}, {20, 30}, {40, 0}}},
        {"a repeated corner", Kind::Polygon, {{0, 0}, {50, 0}, {50, 0}, {50, 20}, {0, 20}}},
        {"the first corner again at the end", Kind::Polygon, {{0, 0}, {50, 0}, {50, 20}, {0, 20}, {0, 0}}},
        {"corners about a thousandth of a pixel apart",
         Kind::Polygon,
         {{10, 10}, {10.0009f, 10}, {10.0011f, 10}, {30, 10}, {30, 30}, {10, 30.0009f}}},
        {"a sliver with next to no area", Kind::Polygon, {{0, 0}, {100, 0}, {50, 0.0000005f}}},
        {"three corners on a line", Kind::Polygon, {{0, 0}, {10, 10}, {20, 20}}},
        {"a sharp spike", Kind::Polygon, {{0, 0}, {300, 1}, {0, 2}}},
        {"two corners only", Kind::Polygon, {{0, 0}, {10, 0}}},
        {"a corner at infinity", Kind::Polygon, {{0, 0}, {40, 0}, {kInfinity, 30}, {0, 30}}},
        {"a corner that is not a number", Kind::Polygon, {{0, 0}, {40, 0}, {kNaN, 30}, {0, 30}}},
        {"a first corner that is not a number", Kind::Polygon, {{kNaN, kNaN}, {40, 0}, {40, 30}, {0, 30}}},
        {"the first and last corners at the same infinity",
         Kind::Polygon,
         {{-kInfinity, 0}, {40, 0}, {40, 30}, {-kInfinity, 30}}},
        {"a last corner that is not a number", Kind::Polygon, {{0, 0}, {40, 0}, {40, 30}, {kNaN, 30}}},
        {"a clear colour", Kind::Polygon, {{0, 0}, {40, 0}, {20, 30}}, {}, {}, 0.0f, Color(1, 1, 1, 0)},
        {"an outline longer than any before", Kind::Polygon, Round(200, {300, 300}, 250)},
        {"a short one after it", Kind::Polygon, Round(5, {30, 30}, 20)},
        {"a rectangle", Kind::Rect, {{10, 10}, {90, 40}}},
        {"a rectangle past the largest number once scaled", Kind::Rect, {{-3e38f, 0}, {10, 10}}},
        {"a rounded rectangle", Kind::RoundedRect, {{10, 10}, {190, 80}}, {}, {}, 12.0f, faint},
        {"a corner too small to round", Kind::RoundedRect, {{10, 10}, {190, 80}}, {}, {}, 0.5f},
        {"a bar with fully round ends", Kind::RoundedRect, {{100, 100}, {300, 120}}, {}, {}, 10.0f},
        {"a radius past the rectangle", Kind::RoundedRect, {{0, 0}, {60, 60}}, {}, {}, 500.0f},
        {"a tiny circle", Kind::Ellipse, {{20, 20}}, {0.3f, 0}, {0, 0.3f}},
        {"a huge circle", Kind::Ellipse, {{400, 400}}, {900, 0}, {0, 900}},
        {"a slanted ellipse", Kind::Ellipse, {{50, 60}}, {30, 12}, {-4, 9}},
        {"an ellipse flat as a line", Kind::Ellipse, {{50, 60}}, {30, 10}, {60, 20}},
        {"a capsule", Kind::Capsule, {{10, 10}, {80, 50}}, {}, {}, 7.0f},
        {"a capsule with no length", Kind::Capsule, {{10, 10}, {10, 10}}, {}, {}, 7.0f},
        {"a line", Kind::Line, {{0, 0}, {70, 25}}, {}, {}, 3.0f},
        {"a line with no length", Kind::Line, {{5, 5}, {5, 5}}, {}, {}, 3.0f},
    };
    // Corners a thousandth of a pixel apart, give or take a few steps of the last digit:
    // exactly where two corners start to count as one.
    float apart = 1e-3f;
    // Four steps down, so that the eight lengths tried below are four just under 1e-3f, 1e-3f
    // itself and three just over it.
    for (int step = 0; step < 4; ++step)
        apart = std::nextafter(apart, 0.0f);
    // Both directions have length one, but the slanted one brings rounding into the distance. Each
    // outline holds two close pairs, one after its first corner and one at its end.
    for (int step = 0; step < 8; ++step, apart = std::nextafter(apart, 1.0f))
        for (const glm::vec2 way : {glm::vec2(1.0f, 0.0f), glm::vec2(0.6f, 0.8f)})
            cases.push_back({"corners " + std::to_string(apart) + " apart",
                             Kind::Polygon,
                             {{0, 0}, way * apart, {40, 20}, {0, 30}, glm::vec2(0, 30) - way * apart}});
    for (int corners = 8; corners <= 64; corners += 8)
        cases.push_back({"a round outline of " + std::to_string(corners) + " corners", Kind::Polygon,
                         Round(corners, {100, 100}, 60)});
    ExpectSamePainting(cases);
}

TEST(PaintedShapes, ASeededCrowdOfRandomShapesPaintsAsThePlainPainterDoes) {
    // The fixed seed makes a failure repeat with the same build. The values are drawn in sequence,
    // so one more draw anywhere changes all shapes after it. Standard libraries may turn the same
    // random bits into different values.
    std::mt19937 random(20261224);
    std::uniform_real_distribution<float> place(-50.0f, 650.0f), reach(0.0f, 120.0f), unit(-1.0f, 1.0f);
    // The range 0 to 5 covers the six values of Kind, since the number is cast straight to it; a
    // new kind needs a wider range.
    std::uniform_int_distribution<int> kind(0, 5), corners(3, 90);
    std::vector<ShapeCase> cases;
    for (int i = 0; i < 600; ++i) {
        const glm::vec2 at(place(random), place(random)),
            other = at + glm::vec2(unit(random), unit(random)) * 90.0f;
        // Radii from a fraction of a pixel to a few hundred reach every segment count.
        const float radius = std::pow(reach(random) / 120.0f, 3.0f) * 400.0f;
        // Opacity runs from 0.2 to 1, so no random shape is skipped for being clear.
        const Color color(0.5f + 0.5f * unit(random), 0.5f, 0.5f, 0.6f + 0.4f * unit(random));
        ShapeCase c{"random shape " + std::to_string(i), static_cast<Kind>(kind(random)), {at, other}};
        c.color = color;
        c.size = radius;
        // The two half-axes are drawn apart from each other, so they are seldom at right angles
        // and the ellipses come out slanted or thin.
        c.a = glm::vec2(unit(random), unit(random)) * radius;
        c.b = glm::vec2(unit(random), unit(random)) * radius;
        // The two points can lie either way round. Sorting them keeps the size from being
        // negative, which would give the clamp of the corner radius an upper limit below its lower
        // one.
        if (c.kind == Kind::Rect || c.kind == Kind::RoundedRect)
            c.points = {glm::min(at, other), glm::max(at, other)};
        if (c.kind == Kind::Polygon) {
            // Corners round a wobbly ring, some of them landing on each other.
            c.points.clear();
            const int count = corners(random);
            for (int k = 0; k < count; ++k) {
                const float t = 6.2831853f * static_cast<float>(k) / static_cast<float>(count);
                // The ring wobbles between 0.8 and 1.2 times the radius, so some outlines have
                // dents.
                const float r = radius * (1.0f + 0.2f * unit(random));
                c.points.push_back(at + r * glm::vec2(std::cos(t), std::sin(t)));
                // About one corner in ten is repeated exactly, which the painters have to merge.
                if (unit(random) > 0.8f) c.points.push_back(c.points.back());
            }
        }
        cases.push_back(std::move(c));
    }
    ExpectSamePainting(cases);
}

} // namespace
} // namespace buzz::testing
