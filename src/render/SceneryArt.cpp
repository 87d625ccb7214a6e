/*
 * Paints small outdoor pieces out of flat polygons, ellipses, circles, lines and capsules. A name
 * is looked up in one table, and the function found there draws into a Frame, whose unit
 * coordinates are mapped to the screen by the caller's centre and half-extent vectors. Nothing
 * tests depth, so within a piece the back parts must be drawn first. No state is kept between
 * calls; the snow works out its flakes afresh from the time it is given.
 */
#include "render/SceneryArt.h"

#include "platform/ArtNames.h"
#include "platform/Color.h"
#include "render/Painter.h"
#include "render/PointList.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace buzz {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

struct Frame {
    Painter& p;
    glm::vec2 c, x, y;
    double time;

    // u and v run from -1 to 1 across the frame. With c (100, 50), x (20, 0) and y (0, 30),
    // At(0.5, -1) is (110, 20). As x and y are free vectors, a tilted frame tilts the whole piece.
    glm::vec2 At(float u, float v) const { return c + x * u + y * v; }
    // The corners go round the outline in turn; any other order would make the polygon cross
    // itself.
    PointList Box(float u0, float v0, float u1, float v1) const {
        return {At(u0, v0), At(u1, v0), At(u1, v1), At(u0, v1)};
    }
    void Blob(float u, float v, float ru, float rv, const Color& color) const {
        p.Ellipse(At(u, v), x * ru, y * rv, color);
    }
    // The upper half of an ellipse standing on v: a mound.
    void Mound(float u, float v, float ru, float rv, const Color& color) const {
        // Seventeen points, within PointList's 32, run from the right end over the top (k = 8) to
        // the left end; the polygon's closing edge is the flat base.
        PointList half;
        for (int k = 0; k <= 16; ++k) {
            const float a = kPi * static_cast<float>(k) / 16.0f;
            half.push_back(At(u + std::cos(a) * ru, v + std::sin(a) * rv));
        }
        p.Polygon(half, color);
    }
    // Circles and line widths are sized by the shorter half extent, so they stay round and in
    // scale in an uneven frame: half extents 20 and 30 give 20, and a radius of 0.09 of that is
    // 1.8.
    float Pixels() const { return std::min(glm::length(x), glm::length(y)); }
};

void Bush(const Frame& f) {
    const Color dark = Hex(0x3F8F3A), leaf = Hex(0x57B04A), light = Hex(0x7CCB5E);
    f.Mound(0.0f, -1.0f, 0.95f, 0.55f, dark);
    f.Blob(-0.45f, -0.35f, 0.45f, 0.45f, leaf);
    f.Blob(0.4f, -0.3f, 0.5f, 0.5f, leaf);
    f.Blob(0.0f, 0.1f, 0.5f, 0.6f, leaf);
    f.Blob(-0.15f, 0.35f, 0.18f, 0.15f, light);
    const Color petals[] = {Hex(0xFFFFFF), Hex(0xFFE066), Hex(0xFF8FB1)};
    const glm::vec2 spots[] = {
        {-0.55f, -0.2f}, {0.3f, 0.25f}, {0.6f, -0.45f}, {-0.1f, -0.55f}, {0.05f, 0.5f}};
    // The colours cycle white, yellow, pink, white, yellow. The bound is the length of `spots` and
    // must change with it.
    for (int i = 0; i < 5; ++i)
        f.p.Circle(f.At(spots[i].x, spots[i].y), f.Pixels() * 0.09f, petals[i % 3]);
}

void Fence(const Frame& f) {
    const Color wood = Hex(0xC8925A), shade = Hex(0x9C6B3C);
    // The rails go first so that the posts stand in front of them.
    for (float v : {-0.45f, 0.25f})
        f.p.Polygon(f.Box(-1.0f, v - 0.09f, 1.0f, v + 0.09f), shade);
    for (float u : {-0.85f, -0.28f, 0.28f, 0.85f}) {
        f.p.Polygon(f.Box(u - 0.1f, -1.0f, u + 0.1f, 0.7f), wood);
        f.p.Polygon({f.At(u - 0.1f, 0.7f), f.At(u + 0.1f, 0.7f), f.At(u, 0.95f)}, wood);
        f.p.Polygon(f.Box(u + 0.04f, -1.0f, u + 0.1f, 0.7f), shade);
    }
}

void OrchardTree(const Frame& f) {
    const Color bark = Hex(0x8A5A32), crown = Hex(0x4FA64A), deep = Hex(0x3C8A3A);
    // Trunk and branch are drawn before the crown, whose blobs then hide their upper ends.
    f.p.Polygon({f.At(-0.12f, -1.0f), f.At(0.12f, -1.0f), f.At(0.08f, -0.1f), f.At(-0.08f, -0.1f)}, bark);
    f.p.Line(f.At(0.0f, -0.35f), f.At(0.35f, -0.05f), f.Pixels() * 0.08f, bark);
    f.Blob(-0.4f, 0.2f, 0.5f, 0.42f, deep);
    f.Blob(0.42f, 0.25f, 0.5f, 0.42f, deep);
    f.Blob(0.0f, 0.5f, 0.62f, 0.48f, crown);
    f.Blob(-0.25f, 0.1f, 0.45f, 0.35f, crown);
    f.Blob(0.3f, 0.12f, 0.42f, 0.33f, crown);
    const glm::vec2 apples[] = {{-0.45f, 0.25f}, {0.1f, 0.65f},  {0.45f, 0.3f},
                                {-0.1f, 0.05f},  {0.3f, -0.05f}, {-0.3f, 0.6f}};
    for (const glm::vec2& a : apples) {
        f.p.Circle(f.At(a.x, a.y), f.Pixels() * 0.09f, Hex(0xE0403A));
        f.p.Circle(f.At(a.x - 0.03f, a.y + 0.03f), f.Pixels() * 0.03f, Color(1, 1, 1, 0.6f));
    }
}

// A row of lavender bushes: grey-green domes, each under a fan of purple spikes.
void LavenderRow(const Frame& f) {
    const Color shade = Hex(0x56744A), stem = Hex(0x6F8F5A), bloom = Hex(0x8E5FC8), light = Hex(0xB48BE6);
    f.Mound(0.0f, -1.0f, 1.0f, 0.5f, shade);
    for (int i = 0; i < 10; ++i) {
        // The ten domes run from -0.86 to 0.85, which leaves room for their half width of 0.1
        // inside the frame.
        const float u = -0.86f + 0.19f * static_cast<float>(i);
        f.Blob(u, -0.62f, 0.1f, 0.32f, stem);
        // Neighbouring spikes alternate in colour: for i = 0 they are bloom, light, bloom. At k =
        // -1 the remainder is -1, which still counts as true.
        for (int k = -1; k <= 1; ++k)
            f.Blob(u + 0.05f * static_cast<float>(k), k == 0 ? 0.1f : -0.05f, 0.035f, 0.42f,
                   (i + k) % 2 ? bloom : light);
    }
}

void Dune(const Frame& f) {
    // Largest mound first, its crest at -1 + 1.6 = 0.6; the lower ones overlap it and stay within
    // its base.
    f.Mound(0.0f, -1.0f, 1.0f, 1.6f, Hex(0xD9A85E));
    f.Mound(0.25f, -1.0f, 0.7f, 1.1f, Hex(0xE9C27E));
    f.Mound(-0.5f, -1.0f, 0.45f, 0.5f, Hex(0xC9934C));
}

void Cactus(const Frame& f) {
    const Color green = Hex(0x4E9A52), dark = Hex(0x3B7D40);
    // Thickness follows the frame's width alone, so a taller frame lengthens the stem without
    // fattening it.
    const float w = glm::length(f.x) * 0.28f;
    f.p.Capsule(f.At(0.0f, -1.0f), f.At(0.0f, 0.7f), w, green);
    // Each arm is two capsules sharing an elbow point, where their round ends join; the level one
    // ends inside the stem.
    f.p.Capsule(f.At(-0.55f, -0.1f), f.At(-0.55f, 0.35f), w * 0.75f, green);
    f.p.Capsule(f.At(-0.55f, -0.1f), f.At(-0.05f, -0.1f), w * 0.75f, green);
    f.p.Capsule(f.At(0.55f, 0.1f), f.At(0.55f, 0.5f), w * 0.75f, green);
    f.p.Capsule(f.At(0.55f, 0.1f), f.At(0.05f, 0.1f), w * 0.75f, green);
    f.p.Line(f.At(0.0f, -0.9f), f.At(0.0f, 0.7f), w * 0.25f, dark);
    f.p.Circle(f.At(0.0f, 0.85f), w * 0.7f, Hex(0xFF6F91));
    f.p.Circle(f.At(0.0f, 0.85f), w * 0.28f, Hex(0xFFD23F));
}

void Pine(const Frame& f) {
    const Color needles = Hex(0x2F6B4F), snow = Hex(0xF4F8FB);
    f.p.Polygon(f.Box(-0.1f, -1.0f, 0.1f, -0.7f), Hex(0x6B4A2E));
    const float tiers[][3] = {{-0.75f, 0.95f, -0.05f}, {-0.3f, 0.75f, 0.45f}, {0.15f, 0.55f, 1.0f}};
    for (const auto& t : tiers) {
        const float base = t[0], half = t[1], top = t[2];
        f.p.Polygon({f.At(-half, base), f.At(half, base), f.At(0.0f, top)}, needles);
        // Snow lies on the upper part of each tier.
        const float k = 0.45f;
        // Using the same k for height and width keeps the snow's edges on the tier's slopes. The
        // lowest tier, from -0.75 to -0.05, has snow down to -0.05 - 0.7 * 0.45 = -0.365.
        const float v = top - (top - base) * k;
        f.p.Polygon({f.At(-half * k, v), f.At(half * k, v), f.At(0.0f, top)}, snow);
    }
}

void Snowfall(const Frame& f) {
    for (int i = 0; i < 40; ++i) {
        const float seed = static_cast<float>((i * 37) % 100) / 100.0f;
        // The drop wraps every 2 units, the frame's full height, so a flake leaving the bottom
        // returns at the top. The seed also offsets the start, so even at time 0 the flakes are
        // spread out: flake 3 has seed 0.11, falls 0.22 and sits at v = 0.78.
        const float fall = static_cast<float>(std::fmod(f.time * (0.05 + 0.04 * seed) + seed * 2.0, 2.0));
        const float sway = 0.03f * std::sin(static_cast<float>(f.time) * 1.3f + static_cast<float>(i));
        // A different multiplier from the seed's keeps a flake's column from simply following its
        // speed. Flake 3 gets 83 / 100, so u = 0.66 before the sway.
        const float u = -1.0f + 2.0f * static_cast<float>((i * 61) % 100) / 100.0f + sway;
        const float v = 1.0f - fall;
        const float r = f.Pixels() * (0.01f + 0.008f * seed);
        // A faint shade keeps white flakes in view against a pale winter sky.
        f.p.Circle(f.At(u, v) + glm::vec2(r * 0.3f, -r * 0.3f), r * 1.15f, Color(0.45f, 0.55f, 0.7f, 0.35f));
        f.p.Circle(f.At(u, v), r, Color(1, 1, 1, 0.95f));
    }
}

using ArtFn = void (*)(const Frame&);
struct NamedScenery {
    std::string_view name;
    ArtFn draw;
    bool moves; // whether the time changes the drawing
};
// Drawing, lookup and the list of names all read this table, so a new piece needs just its
// function and a row. A function that reads the time needs `moves` set, or MovesWithTime will
// report it as still.
const NamedScenery kScenery[] = {
    {ShapeName::Bush, Bush, false},
    {ShapeName::Fence, Fence, false},
    {ShapeName::OrchardTree, OrchardTree, false},
    {ShapeName::LavenderRow, LavenderRow, false},
    {ShapeName::Dune, Dune, false},
    {ShapeName::Cactus, Cactus, false},
    {ShapeName::Pine, Pine, false},
    {ShapeName::Snowfall, Snowfall, true},
};

// The match is exact, case included. The result points into the table, so it stays valid; null
// means no such piece.
const NamedScenery* Find(std::string_view name) {
    const auto art = std::find_if(std::begin(kScenery), std::end(kScenery),
                                  [&](const NamedScenery& a) { return a.name == name; });
    return art == std::end(kScenery) ? nullptr : art;
}

} // namespace

bool SceneryArt::Draw(std::string_view name, glm::vec2 centre, glm::vec2 halfX, glm::vec2 halfY, double time,
                      Painter& painter) {
    const NamedScenery* art = Find(name);
    if (!art) return false;
    art->draw(Frame{painter, centre, halfX, halfY, time});
    return true;
}

bool SceneryArt::Knows(std::string_view name) {
    return Find(name) != nullptr;
}

bool SceneryArt::MovesWithTime(std::string_view name) {
    const NamedScenery* art = Find(name);
    return art && art->moves;
}

const std::vector<std::string_view>& SceneryArt::Names() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> out;
        for (const NamedScenery& a : kScenery)
            out.push_back(a.name);
        return out;
    }();
    return names;
}

} // namespace buzz
