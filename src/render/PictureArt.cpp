/*
 * Turns a picture name into shapes: icons, cards, little landscapes and a plain backdrop, all
 * painted through a Painter. Draw tries the backdrop, the cards, the places and then the icons,
 * and the first table with a matching name decides how the rectangle is filled. Icons get a
 * centred square and work in units of half its side, while cards, places and the backdrop cover
 * the whole rectangle. Knows and Names read the same tables, so a new table has to be added to
 * both of them and to Draw. Shapes are painted back to front, which makes the order of calls
 * within a drawing matter.
 */
#include "render/PictureArt.h"

#include "platform/ArtNames.h"
#include "render/Painter.h"
#include "render/PointList.h"
#include "render/SceneryArt.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

namespace buzz {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// What an icon function gets: where to paint, the square to fill and the tint. It holds a
// reference to the painter, so it must not outlive it. Each drawing can be placed and scaled at
// will by building another Icon, as Honeycomb does.
struct Icon {
    Painter& p;
    glm::vec2 c;
    float r; // half the square's side
    Color tint;
    // Maps the square's own units to the painter's: (0, 0) is the centre, (1, 1) the top right
    // corner, with v growing upwards. With c = (100, 50) and r = 40, At(0.5, -0.5) is (120, 30).
    // Lengths such as radii don't pass through here and must be multiplied by r at the call.
    glm::vec2 At(float u, float v) const { return c + glm::vec2(u, v) * r; }
    // For colours that should follow the tint. White marks and glints are built by hand with just
    // the tint's alpha instead, so they stay white under a coloured tint yet still fade with the
    // rest.
    Color Tinted(const Color& color) const { return color * tint; }
};

// The two inner discs sit 0.04 above the rim's centre, so the dark rim shows 0.19 wide at the
// bottom but 0.11 at the top, which makes the coin look thick.
void Coin(const Icon& i) {
    i.p.Circle(i.c, i.r * 0.95f, i.Tinted({0.85f, 0.55f, 0.05f, 1}));
    i.p.Circle(i.At(0, 0.04f), i.r * 0.8f, i.Tinted({1.0f, 0.8f, 0.2f, 1}));
    i.p.Circle(i.At(0, 0.04f), i.r * 0.55f, i.Tinted({1.0f, 0.88f, 0.35f, 1}));
    i.p.TextAt("$", i.At(0, 0.02f), i.r * 1.0f, i.Tinted({0.8f, 0.5f, 0.05f, 1}));
}

void Cash(const Icon& i) {
    // The gem's five corners scaled by s about the square's centre, so the smaller copy painted
    // over the first leaves a dark rim between them.
    const auto gem = [&](float s) {
        return PointList{i.At(-0.8f * s, 0.3f * s), i.At(-0.45f * s, 0.75f * s), i.At(0.45f * s, 0.75f * s),
                         i.At(0.8f * s, 0.3f * s), i.At(0, -0.85f * s)};
    };
    i.p.Polygon(gem(1.0f), i.Tinted({0.1f, 0.55f, 0.35f, 1}));
    i.p.Polygon(gem(0.78f), i.Tinted({0.25f, 0.85f, 0.55f, 1}));
    i.p.Polygon({i.At(-0.35f, 0.55f), i.At(0.1f, 0.55f), i.At(-0.2f, 0.2f)}, Color(1, 1, 1, 0.6f * i.tint.w));
}

void Honey(const Icon& i) {
    PointList drop;
    for (int k = 0; k <= 16; ++k) {
        const float a = -kPi / 6.0f - (4.0f * kPi / 3.0f) * static_cast<float>(k) / 16.0f;
        drop.push_back(i.At(std::cos(a) * 0.6f, -0.25f + std::sin(a) * 0.6f));
    }
    drop.push_back(i.At(0, 0.9f));
    i.p.Polygon(drop, i.Tinted({0.96f, 0.63f, 0.1f, 1}));
    i.p.Circle(i.At(-0.22f, -0.2f), i.r * 0.14f, Color(1, 1, 1, 0.6f * i.tint.w));
}

void Star(const Icon& i) {
    // Ten points a tenth of a turn apart, starting straight up: even ones are tips at 0.95, odd
    // ones the hollows between them at 0.42.
    PointList ring;
    for (int k = 0; k < 10; ++k) {
        const float a = kPi / 2.0f + kPi * static_cast<float>(k) / 5.0f;
        const float rr = k % 2 ? 0.42f : 0.95f;
        ring.push_back(i.At(std::cos(a) * rr, std::sin(a) * rr));
    }
    // A star is not convex: paint it as five points around a pentagon.
    const Color gold = i.Tinted({1.0f, 0.78f, 0.15f, 1});
    // Each tip makes a four-cornered kite with the hollows on either side and the centre, which is
    // convex as Polygon needs. For k = 0 the hollow before it is (0 + 9) % 10 = 9, the last in the
    // ring; k stops at 8, so k + 1 stays in range.
    for (int k = 0; k < 10; k += 2)
        i.p.Polygon({ring[(k + 9) % 10], ring[k], ring[k + 1], i.c}, gold);
}

void Tick(const Icon& i) {
    i.p.Circle(i.c, i.r * 0.95f, i.Tinted({0.3f, 0.75f, 0.3f, 1}));
    // The full width of the stroke, halved below because Capsule takes a radius. Both strokes
    // share the point (-0.12, -0.32), where their round ends make a smooth elbow.
    const float w = i.r * 0.22f;
    i.p.Capsule(i.At(-0.45f, 0.02f), i.At(-0.12f, -0.32f), w * 0.5f, Color(1, 1, 1, i.tint.w));
    i.p.Capsule(i.At(-0.12f, -0.32f), i.At(0.48f, 0.38f), w * 0.5f, Color(1, 1, 1, i.tint.w));
}

void Cross(const Icon& i) {
    i.p.Circle(i.c, i.r * 0.95f, i.Tinted({0.9f, 0.3f, 0.3f, 1}));
    // Already a radius, unlike the w in Tick, so it goes to Capsule as it is.
    const float w = i.r * 0.12f;
    i.p.Capsule(i.At(-0.38f, -0.38f), i.At(0.38f, 0.38f), w, Color(1, 1, 1, i.tint.w));
    i.p.Capsule(i.At(-0.38f, 0.38f), i.At(0.38f, -0.38f), w, Color(1, 1, 1, i.tint.w));
}

void Lock(const Icon& i) {
    const Color body = i.Tinted({0.45f, 0.38f, 0.35f, 1});
    i.p.Capsule(i.At(-0.38f, 0.1f), i.At(-0.38f, 0.45f), i.r * 0.1f, body);
    i.p.Capsule(i.At(0.38f, 0.1f), i.At(0.38f, 0.45f), i.r * 0.1f, body);
    i.p.Capsule(i.At(-0.38f, 0.5f), i.At(0.38f, 0.5f), i.r * 0.1f, body);
    // Painted after the shackle: its top edge at 0.15 covers the lower ends of the legs, which
    // start at 0.1, so they seem to go into the body.
    i.p.RoundedRect({i.At(-0.65f, -0.8f), i.At(0.65f, 0.15f)}, i.r * 0.18f, i.Tinted({0.95f, 0.7f, 0.2f, 1}));
    i.p.Circle(i.At(0, -0.3f), i.r * 0.13f, body);
}

// Two hexagons round one centre, the outer at 0.95 and the inner at 0.7, so the rim's colour shows
// between them. Corners start at 30 degrees and come every 60, which puts one straight up at k =
// 1.
void HexCell(const Icon& i, const Color& rim, const Color& face) {
    PointList hex, inner;
    for (int k = 0; k < 6; ++k) {
        const float a = kPi / 6.0f + kPi * static_cast<float>(k) / 3.0f;
        hex.push_back(i.At(std::cos(a) * 0.95f, std::sin(a) * 0.95f));
        inner.push_back(i.At(std::cos(a) * 0.7f, std::sin(a) * 0.7f));
    }
    i.p.Polygon(hex, i.Tinted(rim));
    i.p.Polygon(inner, i.Tinted(face));
}

void Hexagon(const Icon& i) {
    HexCell(i, {0.8f, 0.5f, 0.1f, 1}, {1.0f, 0.75f, 0.25f, 1});
}

// An empty cell: no honey in it yet.
void GreyCell(const Icon& i) {
    HexCell(i, {0.5f, 0.48f, 0.45f, 1}, {0.64f, 0.62f, 0.58f, 1});
}

void Speed(const Icon& i) {
    const Color c = i.Tinted({0.3f, 0.6f, 0.95f, 1});
    for (float u : {-0.5f, 0.05f})
        i.p.Polygon({i.At(u, 0.7f), i.At(u + 0.5f, 0), i.At(u, -0.7f), i.At(u + 0.1f, 0)}, c);
}

void Play(const Icon& i) {
    i.p.Polygon({i.At(-0.5f, 0.7f), i.At(0.7f, 0), i.At(-0.5f, -0.7f)}, i.Tinted({1, 1, 1, 1}));
}

void Plus(const Icon& i) {
    i.p.Circle(i.c, i.r * 0.95f, i.Tinted({0.3f, 0.75f, 0.3f, 1}));
    i.p.Capsule(i.At(-0.45f, 0), i.At(0.45f, 0), i.r * 0.12f, Color(1, 1, 1, i.tint.w));
    i.p.Capsule(i.At(0, -0.45f), i.At(0, 0.45f), i.r * 0.12f, Color(1, 1, 1, i.tint.w));
}

void Alert(const Icon& i) {
    i.p.Circle(i.c, i.r * 0.95f, i.Tinted({0.85f, 0.4f, 0.1f, 1}));
    i.p.Circle(i.c, i.r * 0.8f, i.Tinted({1.0f, 0.78f, 0.2f, 1}));
    const Color ink = i.Tinted({0.35f, 0.2f, 0.05f, 1});
    // With its round end the stroke reaches down to -0.22, and the dot below begins at -0.29,
    // which keeps a small gap between them.
    i.p.Capsule(i.At(0, 0.45f), i.At(0, -0.1f), i.r * 0.12f, ink);
    i.p.Circle(i.At(0, -0.42f), i.r * 0.13f, ink);
}

// A mode's honeycomb: a big cell with two smaller ones tucked behind it.
void Honeycomb(const Icon& i) {
    // Each cell is a whole Hexagon in a smaller square of its own. The large one comes last so
    // that it overlaps the two behind it.
    Hexagon(Icon{i.p, i.At(-0.62f, 0.5f), i.r * 0.42f, i.tint});
    Hexagon(Icon{i.p, i.At(0.62f, 0.5f), i.r * 0.42f, i.tint});
    Hexagon(Icon{i.p, i.At(0, -0.1f), i.r * 0.78f, i.tint});
}

// Clear: what shows is the shine laid over it.
void Shine(const Icon&) {}

void Sunburst(const Icon& i) {
    const int rays = 12;
    for (int k = 0; k < rays; ++k) {
        // Half a ray's angle: 15 degrees times 0.55 is 8.25, so a ray takes 16.5 of the 30 degrees
        // between one and the next. The gaps keep these translucent rays from overlapping, as do
        // their inner ends, which stop at 0.12 instead of meeting in the centre.
        const float a = 2.0f * kPi * static_cast<float>(k) / rays, spread = kPi / rays * 0.55f;
        i.p.Polygon({i.At(std::cos(a - spread) * 0.12f, std::sin(a - spread) * 0.12f),
                     i.At(std::cos(a - spread) * 0.98f, std::sin(a - spread) * 0.98f),
                     i.At(std::cos(a + spread) * 0.98f, std::sin(a + spread) * 0.98f),
                     i.At(std::cos(a + spread) * 0.12f, std::sin(a + spread) * 0.12f)},
                    i.Tinted({1.0f, 0.93f, 0.55f, 0.55f}));
    }
    i.p.Circle(i.c, i.r * 0.3f, i.Tinted({1.0f, 0.95f, 0.7f, 0.6f}));
}

// The settings' switches: white marks on a round face, struck through when off.
void SwitchFace(const Icon& i, bool on) {
    i.p.Circle(i.c, i.r * 0.95f, i.Tinted(on ? Color{0.2f, 0.55f, 0.85f, 1} : Color{0.45f, 0.45f, 0.48f, 1}));
}

void StrikeThrough(const Icon& i) {
    // Runs from the top left to the bottom right. Callers paint it last, since it has to lie over
    // the marks.
    i.p.Capsule(i.At(-0.62f, 0.62f), i.At(0.62f, -0.62f), i.r * 0.11f, i.Tinted({0.9f, 0.25f, 0.2f, 1}));
}

void Speaker(const Icon& i, bool on) {
    SwitchFace(i, on);
    const Color ink(1, 1, 1, i.tint.w);
    // The box and the cone are painted as two pieces because their joint outline bends inwards
    // where they meet at u = -0.3, and Polygon takes convex shapes.
    i.p.Polygon({i.At(-0.55f, 0.2f), i.At(-0.3f, 0.2f), i.At(-0.3f, -0.2f), i.At(-0.55f, -0.2f)}, ink);
    i.p.Polygon({i.At(-0.3f, 0.2f), i.At(0.05f, 0.5f), i.At(0.05f, -0.5f), i.At(-0.3f, -0.2f)}, ink);
    // Off leaves out the sound waves and puts the stroke in their place; Phone does the same with
    // its shaking lines, whereas Note keeps all its marks and is struck through.
    if (!on) return StrikeThrough(i);
    i.p.Capsule(i.At(0.25f, 0.22f), i.At(0.25f, -0.22f), i.r * 0.07f, ink);
    i.p.Capsule(i.At(0.45f, 0.38f), i.At(0.45f, -0.38f), i.r * 0.07f, ink);
}

void Note(const Icon& i, bool on) {
    SwitchFace(i, on);
    const Color ink(1, 1, 1, i.tint.w);
    i.p.Circle(i.At(-0.25f, -0.35f), i.r * 0.2f, ink);
    i.p.Circle(i.At(0.35f, -0.25f), i.r * 0.2f, ink);
    // The stems stand 0.17 right of their heads' centres, inside the heads' radius of 0.2, so head
    // and stem join without a gap.
    i.p.Capsule(i.At(-0.08f, -0.35f), i.At(-0.08f, 0.5f), i.r * 0.07f, ink);
    i.p.Capsule(i.At(0.52f, -0.25f), i.At(0.52f, 0.6f), i.r * 0.07f, ink);
    i.p.Capsule(i.At(-0.08f, 0.5f), i.At(0.52f, 0.6f), i.r * 0.1f, ink);
    if (!on) StrikeThrough(i);
}

void Phone(const Icon& i, bool on) {
    SwitchFace(i, on);
    const Color ink(1, 1, 1, i.tint.w);
    i.p.RoundedRect({i.At(-0.22f, -0.5f), i.At(0.22f, 0.5f)}, i.r * 0.08f, ink);
    if (!on) return StrikeThrough(i);
    // Mirrors a three-stroke zigzag to both sides of the phone; each stroke starts where the last
    // one ended.
    for (float side : {-1.0f, 1.0f}) {
        i.p.Capsule(i.At(side * 0.4f, 0.3f), i.At(side * 0.52f, 0.1f), i.r * 0.06f, ink);
        i.p.Capsule(i.At(side * 0.52f, 0.1f), i.At(side * 0.4f, -0.1f), i.r * 0.06f, ink);
        i.p.Capsule(i.At(side * 0.4f, -0.1f), i.At(side * 0.52f, -0.3f), i.r * 0.06f, ink);
    }
}

// This and the five functions after it fix the on or off flag, since the table holds plain
// functions that take nothing but an Icon.
void SoundOn(const Icon& i) {
    Speaker(i, true);
}
void SoundOff(const Icon& i) {
    Speaker(i, false);
}
void MusicOn(const Icon& i) {
    Note(i, true);
}
void MusicOff(const Icon& i) {
    Note(i, false);
}
void VibrationOn(const Icon& i) {
    Phone(i, true);
}
void VibrationOff(const Icon& i) {
    Phone(i, false);
}

using IconFn = void (*)(const Icon&);
struct NamedIcon {
    std::string_view name;
    IconFn draw;
};
// Two names may share a drawing, as Gem and Cash or Close and Cross do. GreyCell has no entry, so
// it is reached through the locked card and not by a name.
const NamedIcon kIcons[] = {{Picture::Coin, Coin},
                            {Picture::Cash, Cash},
                            {Picture::Gem, Cash},
                            {Picture::Honey, Honey},
                            {Picture::Star, Star},
                            {Picture::Tick, Tick},
                            {Picture::Cross, Cross},
                            {Picture::Close, Cross},
                            {Picture::Lock, Lock},
                            {Picture::Hexagon, Hexagon},
                            {Picture::Speed, Speed},
                            {Picture::Play, Play},
                            {Picture::Plus, Plus},
                            {Picture::Alert, Alert},
                            {Picture::Honeycomb, Honeycomb},
                            {Picture::Shine, Shine},
                            {Picture::Sunburst, Sunburst},
                            {Picture::SoundOn, SoundOn},
                            {Picture::SoundOff, SoundOff},
                            {Picture::MusicOn, MusicOn},
                            {Picture::MusicOff, MusicOff},
                            {Picture::VibrationOn, VibrationOn},
                            {Picture::VibrationOff, VibrationOff}};

// Card pictures fill the whole rectangle (a wide button's background) rather than a
// square in its middle: a rounded card with a raised lip and an emblem at each end.
struct CardLook {
    Color face, lip;
    // The left emblem is called without a test, so every card must have one.
    IconFn left, right; // emblems in squares at the ends; right may be null
};
struct NamedCard {
    std::string_view name;
    CardLook look;
};
const NamedCard kCards[] = {
    {Picture::ModeUnlocked, {{1.0f, 0.92f, 0.7f, 1}, {0.85f, 0.66f, 0.35f, 1}, Hexagon, nullptr}},
    {Picture::ModeLocked, {{0.76f, 0.73f, 0.68f, 1}, {0.55f, 0.52f, 0.48f, 1}, GreyCell, Lock}},
};

// For a card 400 by 100 the corner radius is 18 and the lip 5. The emblems' centres lie 55 in from
// the ends, with half sides of 40 on the left and 32 on the right.
void DrawCard(const CardLook& look, const ScreenRect& rect, const Color& tint, Painter& p) {
    const float h = rect.Size().y;
    const float radius = std::min(h, rect.Size().x) * 0.18f;
    const float lip = h * 0.05f;
    p.RoundedRect(rect, radius, look.lip * tint);
    // The face covers all but a strip at the bottom, where the first rectangle stays visible as
    // the lip.
    p.RoundedRect({{rect.min.x, rect.min.y + lip}, rect.max}, radius, look.face * tint);
    const float side = h * 0.4f;
    // The middle of the face rather than of the whole card, hence the shift up by half the lip.
    const float middle = rect.Center().y + lip * 0.5f;
    look.left(Icon{p, {rect.min.x + h * 0.55f, middle}, side, tint});
    if (look.right) look.right(Icon{p, {rect.max.x - h * 0.55f, middle}, side * 0.8f, tint});
}

// A little view of an apiary's surroundings across the whole rectangle: its sky, its
// ground and its scenery standing on the ground line.
struct PlacePiece {
    // Sideways positions go by the picture's width but sizes by its height, so a wider rectangle
    // spreads the pieces apart without stretching them.
    std::string_view art;
    float across;      // centre, -1 (left edge) to 1 (right edge)
    glm::vec2 half;    // half size in halves of the picture's height
    float drop = 0.0f; // how far below the ground line it stands, same unit
};
struct NamedPlace {
    std::string_view name;
    unsigned sky, ground;
    std::vector<PlacePiece> pieces;
};
// Pieces are painted in the order listed, so those meant to stand in front come later, such as the
// lavender row with the largest drop.
const NamedPlace kPlaces[] = {
    {Picture::PlaceMeadow,
     0x8FD3FF,
     0x6FBF4A,
     {{ShapeName::Fence, 0.05f, {0.5f, 0.2f}},
      {ShapeName::Bush, -0.55f, {0.4f, 0.3f}, 0.1f},
      {ShapeName::Bush, 0.6f, {0.34f, 0.26f}, 0.2f}}},
    {Picture::PlaceOrchard,
     0xFFD9A8,
     0x89B84A,
     {{ShapeName::OrchardTree, -0.5f, {0.42f, 0.6f}}, {ShapeName::OrchardTree, 0.45f, {0.36f, 0.52f}, 0.1f}}},
    {Picture::PlaceLavender,
     0xD9C7F2,
     0x7D9C5A,
     {{ShapeName::LavenderRow, -0.45f, {0.6f, 0.2f}},
      {ShapeName::LavenderRow, 0.5f, {0.55f, 0.2f}},
      {ShapeName::LavenderRow, 0.0f, {0.8f, 0.2f}, 0.35f}}},
    {Picture::PlaceDesert,
     0xFFE2A3,
     0xD9B36B,
     {{ShapeName::Dune, -0.45f, {0.8f, 0.3f}},
      {ShapeName::Dune, 0.55f, {0.7f, 0.25f}},
      {ShapeName::Cactus, 0.05f, {0.14f, 0.42f}, 0.1f}}},
    {Picture::PlaceSnow,
     0xDCEBFA,
     0xF4F8FB,
     {{ShapeName::Pine, -0.55f, {0.28f, 0.55f}},
      {ShapeName::Pine, 0.05f, {0.22f, 0.42f}, 0.1f},
      {ShapeName::Pine, 0.6f, {0.3f, 0.58f}}}},
};

void DrawPlace(const NamedPlace& place, const ScreenRect& rect, const Color& tint, Painter& p) {
    const glm::vec2 size = rect.Size();
    const float radius = std::min(size.x, size.y) * 0.15f;
    const float unit = size.y * 0.5f;
    // The ground takes the lowest 36 percent. In a picture 200 by 100 with its corner at the
    // origin, the line is at 36, a unit is 50 and the corner radius is 15.
    const float groundLine = rect.min.y + size.y * 0.36f;
    p.RoundedRect(rect, radius, Hex(place.sky) * tint);
    p.RoundedRect({rect.min, {rect.max.x, groundLine}}, radius, Hex(place.ground) * tint);
    // Fills in the rounded top corners of the ground just painted, so it meets the sky in a
    // straight line while its bottom corners stay round.
    p.Rect({{rect.min.x, groundLine - radius}, {rect.max.x, groundLine}}, Hex(place.ground) * tint);
    for (const PlacePiece& piece : place.pieces) {
        // Adding half the height puts the piece's foot, not its middle, on the ground line. With
        // that line at 36 and a unit of 50, a bush of half height 0.3 and drop 0.1 is centred at
        // 46 and its foot is at 31.
        const glm::vec2 centre(rect.Center().x + piece.across * size.x * 0.5f,
                               groundLine + (piece.half.y - piece.drop) * unit);
        SceneryArt::Draw(piece.art, centre, {piece.half.x * unit, 0.0f}, {0.0f, piece.half.y * unit}, 0.0, p);
    }
    // The snow spans the whole rectangle and comes after the pines so that it falls in front of
    // them. A plain comparison is enough here, as the name comes from the table and not from the
    // caller.
    if (place.name == Picture::PlaceSnow)
        SceneryArt::Draw(ShapeName::Snowfall, rect.Center(), {size.x * 0.5f, 0.0f}, {0.0f, unit}, 0.0, p);
}

// A plain backdrop: the tint over all of the rectangle, square corners.
void DrawBackdrop(const ScreenRect& rect, const Color& tint, Painter& p) {
    p.Rect(rect, tint);
}

// Equal apart from letter case. The sizes must be compared first, because std::equal reads as many
// characters of b as a has. The casts are needed because std::tolower is undefined for negative
// values, which a plain char can hold.
bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// The first entry with this name, or the table's end, so callers must compare the result with
// std::end of the same table before using it.
template <class Table> auto FindIn(const Table& table, std::string_view picture) {
    return std::find_if(std::begin(table), std::end(table),
                        [&](const auto& n) { return SameName(n.name, picture); });
}

} // namespace

// Has to accept exactly the names Draw paints; Loading is tested by itself because it is in none
// of the tables.
bool PictureArt::Knows(std::string_view picture) {
    return SameName(picture, Picture::Loading) || FindIn(kCards, picture) != std::end(kCards) ||
           FindIn(kPlaces, picture) != std::end(kPlaces) || FindIn(kIcons, picture) != std::end(kIcons);
}

bool PictureArt::Draw(std::string_view picture, const ScreenRect& rect, const Color& tint, Painter& painter) {
    const auto card = FindIn(kCards, picture);
    if (SameName(picture, Picture::Loading)) {
        DrawBackdrop(rect, tint, painter);
        return true;
    }
    if (card != std::end(kCards)) {
        DrawCard(card->look, rect, tint, painter);
        return true;
    }
    if (const auto place = FindIn(kPlaces, picture); place != std::end(kPlaces)) {
        DrawPlace(*place, rect, tint, painter);
        return true;
    }
    const auto icon = FindIn(kIcons, picture);
    // An unknown name paints nothing, and the false result lets the caller tell.
    if (icon == std::end(kIcons)) return false;
    // The largest square that fits, centred: a rectangle of 200 by 80 gives r = 40 and leaves 60
    // free on either side.
    const float r = std::min(rect.Size().x, rect.Size().y) * 0.5f;
    icon->draw(Icon{painter, rect.Center(), r, tint});
    return true;
}

// Built at the first call and kept, so the reference stays valid for later use. Names that share a
// drawing are each listed.
const std::vector<std::string_view>& PictureArt::Names() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> out;
        for (const NamedIcon& n : kIcons)
            out.push_back(n.name);
        for (const NamedCard& n : kCards)
            out.push_back(n.name);
        for (const NamedPlace& n : kPlaces)
            out.push_back(n.name);
        out.push_back(Picture::Loading);
        return out;
    }();
    return names;
}

} // namespace buzz
