/*
 * Judges a drawn frame from its triangles, without rendering pixels. Look first walks the enabled
 * buttons and hit-tests each, then walks the draw items. For a text item it finds the index of the
 * label's first glyph triangle, and that index splits the vertex list: shapes before it are
 * blended into the background, shapes from it onward may cover the label. Shapes and glyphs share
 * the one list and are told apart by the atlas's solid texel. The list must come from the same
 * world, because each item's source object is asked for its components.
 */
#include "LayoutSight.h"

#include "harness/ObjectPath.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/SceneObject.h"
#include "platform/TextLabel.h"
#include "platform/TextScale.h"
#include "platform/UiEvents.h"
#include "platform/UiRect.h"
#include "platform/World.h"
#include "platform/WorldTextLabel.h"
#include "render/WorldProjector.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>

namespace buzz {

namespace {

// Undoes the sRGB transfer curve, which is linear near black and a power curve above: 0.5 becomes
// (0.555 / 1.055)^2.4, about 0.214. Luminance must be summed from these linear values, not the
// encoded ones.
float Linear(float channel) {
    const float c = std::clamp(channel, 0.0f, 1.0f);
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

float RelativeLuminance(const Color& c) {
    return 0.2126f * Linear(c.x) + 0.7152f * Linear(c.y) + 0.0722f * Linear(c.z);
}

Color Over(const Color& top, const Color& below) {
    const float a = std::clamp(top.w, 0.0f, 1.0f);
    return Color(glm::vec3(top) * a + glm::vec3(below) * (1.0f - a), 1.0f);
}

// Barycentric weights of `p` in the triangle, or nothing when it lies outside.
std::optional<glm::vec3> Weights(const glm::vec2& p, const Vertex& a, const Vertex& b, const Vertex& c) {
    // Solves p = a + u * v0 + v * v1 by Cramer's rule. Dividing by the signed determinant makes
    // the result independent of the triangle's winding.
    const glm::vec2 v0 = b.position - a.position, v1 = c.position - a.position, v2 = p - a.position;
    const float det = v0.x * v1.y - v1.x * v0.y;
    // The determinant is twice the triangle's area, so a collapsed triangle holds no point and is
    // never divided by.
    if (std::abs(det) < 1e-6f) return std::nullopt;
    const float u = (v2.x * v1.y - v1.x * v2.y) / det;
    const float v = (v0.x * v2.y - v2.x * v0.y) / det;
    // Slightly negative weights pass, so that rounding does not lose a point lying on an edge.
    constexpr float edge = -1e-4f;
    if (u < edge || v < edge || u + v > 1.0f - edge) return std::nullopt;
    return glm::vec3(1.0f - u - v, u, v);
}

// A shape's vertices all sample the solid texel, so callers test a triangle's first vertex only.
bool IsShape(const Vertex& v, const glm::vec2& solid) {
    return glm::all(glm::lessThan(glm::abs(v.uv - solid), glm::vec2(1e-6f)));
}

// The first triangle of the label's own glyphs: its colour, inside its rectangle.
std::optional<size_t> FirstGlyphOf(const DrawItem& item, const DrawList& list, const glm::vec2& solid) {
    // Two pixels of slack, for glyphs that reach a little past the label's rectangle.
    const ScreenRect room{item.rect.min - glm::vec2(2.0f), item.rect.max + glm::vec2(2.0f)};
    for (size_t i = 0; i + 2 < list.vertices.size(); i += 3) {
        const Vertex& v = list.vertices[i];
        if (IsShape(v, solid) || v.color != item.color) continue;
        const glm::vec2 mid =
            (v.position + list.vertices[i + 1].position + list.vertices[i + 2].position) / 3.0f;
        // The result is a vertex index, a multiple of three, which Under takes as its end and
        // CoveredAfter as its start.
        if (room.Contains(mid)) return i;
    }
    return std::nullopt;
}

// What the shapes before triangle `end` composite at `p`, and whether a shape after the
// label's glyphs covers it.
Color Under(const DrawList& list, size_t end, const glm::vec2& p, const glm::vec2& solid) {
    // Blending follows list order from the clear colour up, so a later shape lies on top. Glyphs
    // are skipped: other text does not count as background.
    Color colour = list.clearColor;
    for (size_t i = 0; i + 2 < end; i += 3) {
        const Vertex &a = list.vertices[i], &b = list.vertices[i + 1], &c = list.vertices[i + 2];
        if (!IsShape(a, solid)) continue;
        if (auto w = Weights(p, a, b, c))
            colour = Over(a.color * w->x + b.color * w->y + c.color * w->z, colour);
    }
    return colour;
}

// However faint, a shape that isn't fully transparent counts as cover. The label's own glyphs,
// which begin at `start`, are passed over because they are not shapes.
bool CoveredAfter(const DrawList& list, size_t start, const glm::vec2& p, const glm::vec2& solid) {
    for (size_t i = start; i + 2 < list.vertices.size(); i += 3) {
        const Vertex &a = list.vertices[i], &b = list.vertices[i + 1], &c = list.vertices[i + 2];
        if (IsShape(a, solid) && a.color.w > 0.0f && Weights(p, a, b, c)) return true;
    }
    return false;
}

// Looks past a nearer undimmed button to the ones above it, unlike ButtonOf, which stops at the
// first.
bool UnderDimmedButton(const SceneObject& object) {
    for (const SceneObject* at = &object; at; at = at->Parent())
        if (const Button* button = at->Get<Button>(); button && button->IsDimmed()) return true;
    return false;
}

// A hit often lands on a child such as a caption, so the nearest button at or above it answers. A
// null hit gives null.
const Button* ButtonOf(const SceneObject* hit) {
    for (; hit; hit = hit->Parent())
        if (const Button* button = hit->Get<Button>()) return button;
    return nullptr;
}

// Starts at the parent, so a control is never its own container.
ScreenRect ContainerOf(const SceneObject& control, const ScreenRect& screen) {
    for (const SceneObject* at = control.Parent(); at; at = at->Parent()) {
        // Tested before UiRect, so that the canvas answers with its own rectangle even if it has a
        // UiRect too.
        if (const Canvas* canvas = at->Get<Canvas>()) return canvas->Rect();
        if (!at->Get<UiRect>()) continue;
        for (Transform* child : at->transform.Children())
            if (child->Object().name == "Window") return UiRect::RectOf(child->Object()).value_or(screen);
        return UiRect::RectOf(*at).value_or(screen);
    }
    return screen;
}

float DrawnHeight(const TextLabel& label, const ScreenRect& rect, const GlyphAtlas& atlas) {
    const Canvas* canvas = label.Object().Get<UiRect>() ? label.Object().Get<UiRect>()->GetCanvas() : nullptr;
    float height = label.fontSize * (canvas ? canvas->ScaleFactor() : 1.0f);
    // The walk stops short of the canvas, whose scale factor is already in the height.
    for (const SceneObject* at = &label.Object(); at && !at->Get<Canvas>(); at = at->Parent())
        height *= at->transform.LocalScale().x;
    if (canvas) height = ScaledTextHeight(height, canvas->TextScale(), rect.Size().y, LineCount(label.text));
    float widest = 0.0f;
    std::istringstream lines(label.text);
    // The widest line decides the shrink for the whole text.
    for (std::string line; std::getline(lines, line);)
        widest = std::max(widest, atlas.Measure(line, height));
    const float room = rect.Size().x;
    // Text 200 wide at height 20 in a box 150 wide is drawn at 20 * 150 / 200 = 15. A box without
    // width leaves the height alone.
    return widest > room && room > 0.0f ? height * room / widest : height;
}

} // namespace

// The WCAG ratio, the same in either order: white on black is 1.05 / 0.05 = 21. Alpha is ignored,
// so blend translucent colours with Over first.
float Contrast(const Color& a, const Color& b) {
    const float la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// Boxes spanning x 0 to 10 and 15 to 25 on the same ten rows give dx 5 and dy -10, so the gap is
// 5. Touching boxes give 0.
float Gap(const ScreenRect& a, const ScreenRect& b) {
    const float dx = std::max(a.min.x - b.max.x, b.min.x - a.max.x);
    const float dy = std::max(a.min.y - b.max.y, b.min.y - a.max.y);
    return std::max(dx, dy);
}

bool Inside(const ScreenRect& inner, const ScreenRect& outer, float slack) {
    return inner.min.x >= outer.min.x - slack && inner.min.y >= outer.min.y - slack &&
           inner.max.x <= outer.max.x + slack && inner.max.y <= outer.max.y + slack;
}

LayoutSight Look(World& world, const DrawList& list, const GlyphAtlas& atlas) {
    LayoutSight sight;
    sight.screen = {glm::vec2(0.0f), glm::vec2(world.GetInput().screenSize)};
    const UiEvents& events = world.System<UiEvents>();
    for (const Button* button : world.FindComponents<Button>()) {
        const SceneObject& object = button->Object();
        if (!button->enabled || !object.ActiveInHierarchy()) continue;
        const std::optional<ScreenRect> rect = UiRect::RectOf(object);
        // Drops a button when something else, or nothing, answers at its centre.
        if (!rect || ButtonOf(events.ControlAt(rect->Center())) != button) continue;
        sight.controls.push_back({ObjectPath::Of(object), *rect, ContainerOf(object, sight.screen)});
    }
    const glm::vec2 solid = atlas.SolidUv();
    const WorldProjector projector(Camera::Main(world), sight.screen.Size());
    for (const DrawItem& item : list.items) {
        if (item.kind == DrawKind::WorldText && item.source) {
            if (const WorldTextLabel* label = item.source->Get<WorldTextLabel>())
                sight.worldTexts.push_back(
                    {ObjectPath::Of(*item.source), label->text,
                     label->size * projector.PixelsPerUnit(item.source->transform.Position())});
            // World text gets no cover or background check, so it must not fall through to the
            // label steps.
            continue;
        }
        if (item.kind != DrawKind::Text || !item.source) continue;
        const TextLabel* label = item.source->Get<TextLabel>();
        const std::optional<ScreenRect> rect = UiRect::RectOf(*item.source);
        const std::optional<size_t> glyphs = FirstGlyphOf(item, list, solid);
        if (!label || !rect || !glyphs) continue;
        // Cover and background are both sampled at this single point, not across the whole label.
        const glm::vec2 centre = rect->Center();
        if (CoveredAfter(list, *glyphs, centre, solid)) continue;
        SeenLabel seen{.path = ObjectPath::Of(*item.source),
                       .label = label,
                       .rect = *rect,
                       .textHeight = DrawnHeight(*label, *rect, atlas),
                       .dimmed = UnderDimmedButton(*item.source)};
        seen.under = Under(list, *glyphs, centre, solid);
        // Needs `under` filled in first, since the text's colour is blended onto it.
        seen.text = Over(item.color, seen.under);
        sight.labels.push_back(std::move(seen));
    }
    return sight;
}

} // namespace buzz
