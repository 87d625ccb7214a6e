/*
 * Walks the object tree of each root canvas and turns its buttons, images, labels and scroll lists
 * into triangles and item records. Draw first gathers the time, the button states that bear on
 * images and the roots in sort order; Visit then recurses with a Branch passed by value, so scale,
 * tint, motion and rectangle reach children but not siblings. The painter's transform is shared
 * instead, and must be set again once children have drawn. Motions last between frames under the
 * object's id, and unchanged images and texts can be replayed from the memo.
 */
#include "render/InterfaceDrawer.h"

#include "platform/Animator.h"
#include "platform/AnimatorFlags.h"
#include "platform/Assert.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/MaterialProperties.h"
#include "platform/ReducedMotion.h"
#include "platform/SceneObject.h"
#include "platform/ScrollList.h"
#include "platform/TextLabel.h"
#include "platform/TextScale.h"
#include "platform/UiRect.h"
#include "platform/World.h"
#include "render/PictureArt.h"
#include "render/PointList.h"
#include "render/VertexClip.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <numbers>

namespace buzz {
namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;
constexpr float kShineReach = 0.7f;
/// Seconds a refused control shakes (or flashes its outline) per trigger.
constexpr double kShake = 0.45;

// A nested canvas is reached by the walk from the one above it; taking it as a root too would draw
// it twice.
bool HasCanvasAbove(const SceneObject& object) {
    for (const SceneObject* parent = object.Parent(); parent; parent = parent->Parent())
        if (parent->Get<Canvas>()) return true;
    return false;
}

// The bounds of a rectangle moved (and perhaps turned) by `s`.
ScreenRect Moved(const Similarity& s, const ScreenRect& r) {
    // Starts from one corner and grows to take in the other three, since after a turn any of them
    // may be outermost. A 2 by 2 square turned by 45 degrees gets bounds about 2.83 wide.
    ScreenRect out{s.Apply(r.min), s.Apply(r.min)};
    for (const glm::vec2& corner : {r.max, glm::vec2(r.min.x, r.max.y), glm::vec2(r.max.x, r.min.y)}) {
        const glm::vec2 p = s.Apply(corner);
        out.min = glm::min(out.min, p);
        out.max = glm::max(out.max, p);
    }
    return out;
}

// Ties the flags the code reads to the published table: IsSet and Fired assert on it, so a flag
// read below must also be listed in Flags().
bool Reads(std::string_view flag) {
    const auto& flags = InterfaceDrawer::Flags();
    return std::find(flags.begin(), flags.end(), flag) != flags.end();
}
bool IsSet(const Animator& animator, std::string_view flag) {
    BUZZ_ASSERT(Reads(flag), "the interface reads a flag missing from its table");
    return animator.GetBool(flag);
}
bool Fired(Animator& animator, std::string_view flag) {
    BUZZ_ASSERT(Reads(flag), "the interface reads a flag missing from its table");
    return animator.ConsumeTrigger(flag);
}
bool FlagOrTrigger(Animator& animator, std::string_view flag) {
    // The trigger comes first so that it is consumed even while the flag is set; in the other
    // order the short circuit would leave it pending for a later frame.
    return Fired(animator, flag) || IsSet(animator, flag);
}

// An object's turn about the screen's axis (a spinning wheel), radians anticlockwise.
float TurnOf(const SceneObject& object) {
    return glm::roll(object.transform.LocalRotation());
}

// Keeps the part of a convex polygon between two vertical lines.
PointList ClipX(PointList poly, float lo, float hi) {
    // One pass for each line. Multiplying by the side turns "at least lo" into the same "at most"
    // test as for hi, and the second pass cuts what the first left.
    for (const float side : {1.0f, -1.0f}) {
        const float edge = side > 0.0f ? hi : lo;
        PointList out;
        for (size_t i = 0; i < poly.size(); ++i) {
            const glm::vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
            const bool ina = a.x * side <= edge * side, inb = b.x * side <= edge * side;
            if (ina) out.push_back(a);
            // An edge with one end inside and one outside gets a new point on the line. The ends
            // differ in x then, so the division is by a nonzero number: from x 2 to 10 with the
            // line at 4, the share is 0.25.
            if (ina != inb) out.push_back(glm::mix(a, b, (edge - a.x) / (b.x - a.x)));
        }
        poly = out;
    }
    return poly;
}

float Luminance(const Color& c) {
    return 0.3f * c.x + 0.59f * c.y + 0.11f * c.z;
}

} // namespace

void InterfaceDrawer::Draw(World& world, DrawList& list, Painter& painter) {
    screen_ = glm::vec2(world.GetInput().screenSize);
    // The interface moves on unscaled time, so a paused game (a full-screen ad on top)
    // still answers a press and shakes a refused button.
    time_ = world.UnscaledTime();
    frameTime_ = world.UnscaledFrameTime();
    reducedMotion_ = ReducedMotion::IsOn();
    ++frame_;
    aims_.clear();
    // A button's state may concern an image on another object, so the states are collected before
    // the walk, when either may come first in the tree. Disabled buttons contribute nothing.
    world.ForEachComponent<Button>([this](const Button& button) {
        const Image* target = button.enabled ? button.TargetImage() : nullptr;
        if (target && (button.IsDimmed() || button.IsPressed()))
            aims_.push_back(
                {target, button.disabledTint, button.IsDimmed(), button.IsPressed(), aims_.size()});
    });
    // Sorted by image for the binary search in AimsAt, with the gathering order kept among buttons
    // that share an image. std::less is used because a plain < on unrelated pointers has no
    // specified order.
    std::sort(aims_.begin(), aims_.end(), [](const Aim& a, const Aim& b) {
        return a.target != b.target ? std::less<const Image*>()(a.target, b.target) : a.order < b.order;
    });

    roots_.clear();
    world.ForEachComponent<Canvas>([this](Canvas& canvas) {
        if (canvas.enabled && !canvas.Object().IsRemoved() && !HasCanvasAbove(canvas.Object()))
            roots_.push_back({&canvas, roots_.size()});
    });
    // A stable order without the stable sort's buffer.
    std::sort(roots_.begin(), roots_.end(), [](const RootCanvas& a, const RootCanvas& b) {
        return a.canvas->SortOrder() != b.canvas->SortOrder() ? a.canvas->SortOrder() < b.canvas->SortOrder()
                                                              : a.order < b.order;
    });
    for (const RootCanvas& root : roots_) {
        Branch branch;
        branch.unitScale = root.canvas->ScaleFactor();
        branch.textScale = root.canvas->TextScale();
        Visit(root.canvas->Object(), branch, list, painter);
    }
    // Drops the last visited object's motion, so later use of the painter starts unmoved.
    painter.transform = {};
    memo_.EndFrame();
    // A control at rest moves next frame as one never moved; one that is gone is forgotten,
    // so the list does not grow for ever.
    std::erase_if(motions_, [this](Motion& m) {
        const bool still =
            m.scale == 1.0f && !m.pulsing && !m.swelling && time_ >= m.shakeUntil && time_ >= m.flashUntil;
        // Clears old deadlines but keeps the frame mark, which the next line needs to tell a
        // resting control on screen from one not visited. A pulsing control does not count as
        // still, so hidden in mid-pulse it goes on when visited again.
        if (still) m = Motion{.object = m.object, .reached = m.reached};
        return still && m.reached != frame_;
    });
}

InterfaceDrawer::Motion* InterfaceDrawer::FindMotion(uint64_t object) {
    const auto found = std::lower_bound(motions_.begin(), motions_.end(), object,
                                        [](const Motion& m, uint64_t id) { return m.object < id; });
    return found != motions_.end() && found->object == object ? &*found : nullptr;
}

InterfaceDrawer::Motion& InterfaceDrawer::MotionFor(uint64_t object) {
    const auto at = std::lower_bound(motions_.begin(), motions_.end(), object,
                                     [](const Motion& m, uint64_t id) { return m.object < id; });
    if (at != motions_.end() && at->object == object) return *at;
    // Inserting at the found place keeps the list sorted by id, as both searches require. It can
    // shift other entries, so a returned reference holds only until the next insertion.
    return *motions_.insert(at, Motion{.object = object});
}

// Merges the states of the buttons that target this image: one press is enough to count as
// pressed, and among several dimmed buttons the last gathered gives the tint. The tint pointer
// leads into the aims, so it must not be held past the next Draw.
void InterfaceDrawer::AimsAt(const Image& image, const Color*& dimmedTint, bool& pressed) const {
    dimmedTint = nullptr;
    pressed = false;
    auto aim = std::lower_bound(aims_.begin(), aims_.end(), &image, [](const Aim& a, const Image* target) {
        return std::less<const Image*>()(a.target, target);
    });
    for (; aim != aims_.end() && aim->target == &image; ++aim) {
        if (aim->dimmed) dimmedTint = &aim->dimmedTint;
        pressed = pressed || aim->pressed;
    }
}

const std::vector<std::string_view>& InterfaceDrawer::Flags() {
    static const std::vector<std::string_view> flags = {AnimatorFlag::Play,    AnimatorFlag::Stop,
                                                        AnimatorFlag::Animate, AnimatorFlag::ScaleDown,
                                                        AnimatorFlag::ScaleUp, AnimatorFlag::Pulse};
    return flags;
}

const std::vector<std::string_view>& InterfaceDrawer::ImageProperties() {
    static const std::vector<std::string_view> properties = {MaterialProperty::Color,
                                                             MaterialProperty::MainTexture};
    return properties;
}

// Advances one object's motion by a frame and returns it as a transform about the rectangle's
// centre. It consumes triggers and takes an easing step, so it must run once per object and frame;
// a second call would miss the triggers and ease twice as fast.
Similarity InterfaceDrawer::MotionOf(SceneObject& object, const ScreenRect& rect, float unitScale,
                                     float& flash) {
    flash = 0.0f;
    Animator* animator = object.Get<Animator>();
    const Button* button = object.Get<Button>();
    Motion* kept = FindMotion(object.Id());
    // Plain objects get no entry at all. One that has an entry but no longer an animator or button
    // goes on, so its scale can ease back to full size.
    if (!animator && !button && !kept) return {};
    Motion& m = kept ? *kept : MotionFor(object.Id());
    m.reached = frame_;
    // The target is rebuilt every frame, so a ScaleDown trigger pulls for a single step while a
    // held flag or press keeps the control small.
    m.target = 1.0f;
    glm::vec2 shift(0.0f);
    if (animator) {
        // Pulsing lasts from frame to frame until stopped. Stop is read after Play within each
        // pair, so it wins when both are present; held flags come after triggers and override
        // them.
        if (Fired(*animator, AnimatorFlag::Play)) m.pulsing = true;
        if (Fired(*animator, AnimatorFlag::Stop)) m.pulsing = false;
        if (IsSet(*animator, AnimatorFlag::Play)) m.pulsing = true;
        if (IsSet(*animator, AnimatorFlag::Stop)) m.pulsing = false;
        // Only one deadline is set, by the motion preference. A trigger at 10.0 s lasts until
        // 10.45 s, and a flash is at half strength at 10.225 s.
        if (Fired(*animator, AnimatorFlag::Animate))
            (reducedMotion_ ? m.flashUntil : m.shakeUntil) = time_ + kShake;
        // A held flag has no deadline: it shakes, or keeps the ring at full strength, for as long
        // as it is set.
        const bool held = IsSet(*animator, AnimatorFlag::Animate);
        if (!reducedMotion_ && (held || time_ < m.shakeUntil))
            shift.x = std::sin(static_cast<float>(time_) * 45.0f) * 7.0f * unitScale;
        // Bright at once, then fading out over the shake's time.
        if (reducedMotion_)
            flash = held ? 1.0f : std::clamp(static_cast<float>((m.flashUntil - time_) / kShake), 0.0f, 1.0f);
        if (FlagOrTrigger(*animator, AnimatorFlag::ScaleDown)) m.target = pressScale;
        // Read after ScaleDown so that it cancels it; a press, tested below, overrides both.
        if (IsSet(*animator, AnimatorFlag::ScaleUp)) m.target = 1.0f;
        m.swelling = IsSet(*animator, AnimatorFlag::Pulse);
    }
    // Every press shows, so a tap on a dimmed button is answered too.
    if (button && button->IsPressed()) m.target = pressScale;
    // Eases towards the target in about a tenth of a second.
    m.scale += (m.target - m.scale) * std::min(1.0f, frameTime_ * 18.0f);
    // Easing alone only comes near the target. The snap makes the scale exactly 1 at rest, which
    // Draw compares for when it decides that a control is still.
    if (std::abs(m.scale - m.target) < 1e-3f) m.scale = m.target;
    // The pulse and swell go into a copy, so they do not feed back into the eased scale.
    float scale = m.scale;
    if (m.pulsing) scale *= 1.0f + 0.06f * std::sin(static_cast<float>(time_) * kTau * 1.2f);
    // A slow swell calling for attention: up to a tenth larger and back every two seconds.
    if (m.swelling) scale *= 1.0f + 0.05f * (1.0f - std::cos(static_cast<float>(time_) * kTau * 0.5f));
    return Similarity::About(rect.Center(), scale, shift);
}

// Draws an object and then its children, so children lie on top. Within one object the order is
// flash ring, button record, image, shine, text, children and, last, the scroll bar.
void InterfaceDrawer::Visit(SceneObject& object, Branch branch, DrawList& list, Painter& painter) {
    // The object's own scale also enlarges the corners, lips and text sizes below it. Only its x
    // part counts, and an object without a parent adds none.
    if (object.Get<UiRect>() && object.Parent()) branch.unitScale *= object.transform.LocalScale().x;
    if (auto own = UiRect::RectOf(object)) branch.rect = own;
    // An object without a rectangle of its own uses the nearest one above; where there is none,
    // the whole subtree is left undrawn.
    if (!branch.rect) return;
    const ScreenRect rect = *branch.rect;
    float flash = 0.0f;
    // Motion builds up down the tree, so a pressed button's label and icon shrink along with it.
    branch.motion = branch.motion.After(MotionOf(object, rect, branch.unitScale, flash));
    if (const float turn = TurnOf(object); turn != 0.0f)
        branch.motion = branch.motion.After(Similarity::About(rect.Center(), 1.0f, glm::vec2(0.0f), turn));
    painter.transform = branch.motion;
    if (flash > 0.0f) DrawFlash(object, rect, flash, branch, list, painter);

    Button* button = object.Get<Button>();
    if (button && button->enabled) {
        // The tint goes into the branch, which dims all that the button holds. DrawImage allows
        // for this on the button's own image.
        if (button->IsDimmed()) branch.tint *= button->disabledTint;
        list.items.push_back({DrawKind::Button, &object, Moved(branch.motion, rect), branch.tint, 1.0f,
                              button->IsDimmed() ? "dimmed" : ""});
    }
    if (const Image* image = object.Get<Image>(); image && image->enabled) {
        DrawImage(*image, rect, branch, button != nullptr, list, painter);
        if (image->material) DrawShine(*image, rect, branch, list, painter);
    }
    if (const TextLabel* label = object.Get<TextLabel>();
        label && label->enabled && !label->DrawnText().empty()) {
        const std::string& text = label->DrawnText();
        const Color color = label->color * branch.tint;
        const float height = ScaledTextHeight(label->fontSize * branch.unitScale, branch.textScale,
                                              rect.Size().y, LineCount(text));
        // Whatever PaintText reads has to be in the inputs or the text handed over beside them, or
        // a change would replay the old painting. The transform belongs there because the kept
        // vertices are already moved.
        InterfaceDrawerMemo::Inputs inputs;
        inputs.Add(rect).Add(height).Add(color).Add(static_cast<float>(label->align)).Add(painter.transform);
        if (!keepStillPaintings ||
            !memo_.Replay(object.Id(), InterfaceDrawerMemo::Part::Text, inputs, text, list)) {
            // Marks where this painting's vertices begin, so that the memo can take just those.
            const size_t first = list.vertices.size();
            PaintText(text, rect, height, color, label->align, painter);
            if (keepStillPaintings)
                memo_.Keep(object.Id(), InterfaceDrawerMemo::Part::Text, inputs, text, list, first);
        }
        list.items.push_back(
            {DrawKind::Text, &object, Moved(branch.motion, rect), color, 1.0f, list.Keep(text)});
    }
    const ScrollList* scroll = object.Get<ScrollList>();
    const bool clips = scroll && scroll->enabled;
    // Marks taken after the list's own image and text, so that only what its children add gets
    // cut.
    const size_t firstVertex = list.vertices.size(), firstItem = list.items.size();
    for (Transform* child : object.transform.Children())
        if (child->Object().ActiveSelf() && !child->Object().IsRemoved())
            Visit(child->Object(), branch, list, painter);
    if (!clips) return;
    Clip(list, firstVertex, firstItem, Moved(branch.motion, rect));
    // The children left their own transforms on the painter. The bar is drawn after the cut, so it
    // is not clipped with the rows.
    painter.transform = branch.motion;
    DrawScrollBar(*scroll, rect, branch, list, painter);
}

// A light text gets a soft shadow just below it.
void InterfaceDrawer::PaintText(std::string_view text, const ScreenRect& rect, float height,
                                const Color& color, TextAlign align, Painter& painter) {
    if (Luminance(color) > 0.6f && color.w > 0.5f) {
        // With y pointing up, the shadow sits lower by 7% of the text height, 2.1 pixels at 30. It
        // is painted first so that the text covers it.
        const ScreenRect shadow{rect.min + glm::vec2(0, -height * 0.07f),
                                rect.max + glm::vec2(0, -height * 0.07f)};
        painter.Text(text, shadow, height, Color(0.25f, 0.15f, 0.05f, 0.35f * color.w), align);
    }
    painter.Text(text, rect, height, color, align);
}

// A bright ring just outside the control, under what it draws itself.
void InterfaceDrawer::DrawFlash(SceneObject& object, const ScreenRect& rect, float strength,
                                const Branch& branch, DrawList& list, Painter& painter) {
    const float ring = 7.0f * branch.unitScale;
    const ScreenRect outline{rect.min - glm::vec2(ring), rect.max + glm::vec2(ring)};
    const Color color = Color(1.0f, 0.97f, 0.55f, strength) * branch.tint;
    // Adding the ring's width to the corner radius keeps both outlines' arcs on one centre, so the
    // ring stays equally wide around the corners.
    painter.RoundedRect(outline, cornerRadius * branch.unitScale + ring, color);
    list.items.push_back({DrawKind::Flash, &object, Moved(branch.motion, outline), color, 1.0f, {}});
}

// A thin thumb at the list's right edge, while its rows are taller than it: as long as the
// share of them in view, and as far down as the list is scrolled.
void InterfaceDrawer::DrawScrollBar(const ScrollList& scroll, const ScreenRect& rect, const Branch& branch,
                                    DrawList& list, Painter& painter) {
    const float content = scroll.ContentHeight(), range = scroll.MaxOffset();
    // Also keeps the divisions below away from zero.
    if (range <= 0.5f || content <= 0.0f) return;
    const float unit = branch.unitScale, track = rect.Size().y;
    // Content 1000 and range 600 leave 0.4 in view, so a 400-pixel track gets a 160-pixel thumb.
    // Scrolled by 300, its top is 120 below the track's. The thumb keeps a minimum of 60 units,
    // but not beyond the track's own length.
    const float height = std::max(track * (1.0f - range / content), std::min(track, 60.0f * unit));
    const float top = rect.max.y - (track - height) * (scroll.Offset() / range);
    const float right = rect.max.x - 6.0f * unit, width = std::max(3.0f, 10.0f * unit);
    const ScreenRect thumb{{right - width, top - height}, {right, top}};
    const Color color = Color(0.25f, 0.15f, 0.05f, 0.35f) * branch.tint;
    painter.RoundedRect(thumb, width * 0.5f, color);
    list.items.push_back(
        {DrawKind::Image, &scroll.Object(), Moved(branch.motion, thumb), color, 1.0f, "scroll bar"});
}

// What a scroll list's rows drew is cut at its edges; what lies wholly outside is gone.
void InterfaceDrawer::Clip(DrawList& list, size_t firstVertex, size_t firstItem, const ScreenRect& clip) {
    // Triangles and item records are cut separately, both from the marks given, so what was drawn
    // before the list's children stays whole.
    ClipTriangles(list.vertices, firstVertex, clip);
    // Kept items close up in place, in order.
    size_t kept = firstItem;
    for (size_t i = firstItem; i < list.items.size(); ++i) {
        DrawItem& item = list.items[i];
        const ScreenRect cut{glm::max(item.rect.min, clip.min), glm::min(item.rect.max, clip.max)};
        // An empty bar's fill has no area yet is drawn where it is.
        const bool emptyInside =
            item.rect.IsEmpty() && clip.Contains(item.rect.min) && clip.Contains(item.rect.max);
        if (cut.IsEmpty() && !emptyInside) continue;
        // The record shrinks to its visible part: a row from y 0 to 100 under a clip starting at
        // 40 is reported as 40 to 100.
        if (!emptyInside) item.rect = cut;
        if (kept != i) list.items[kept] = std::move(item);
        ++kept;
    }
    list.items.resize(kept);
}

// Works out an image's final colour and visible part, records it, then replays or paints it. The
// record is made even for a fully clear or unfilled image, so a frame's inspection still finds it.
void InterfaceDrawer::DrawImage(const Image& image, const ScreenRect& rect, const Branch& branch,
                                bool isButton, DrawList& list, Painter& painter) {
    Color color = image.color * branch.tint;
    const Button* owner = image.Object().Get<Button>();
    // The branch tint already holds this button's dimming; applying a tint of 0.5 again would give
    // 0.25.
    const bool tintedByBranch = owner && owner->IsDimmed();
    const Color* dimmedTint = nullptr;
    bool pressed = false;
    AimsAt(image, dimmedTint, pressed);
    if (dimmedTint && !tintedByBranch) color *= *dimmedTint;
    if (pressed) color *= Color(pressShade, pressShade, pressShade, 1.0f);
    const float fill = image.fillMethod == FillMethod::None ? 1.0f : image.FillAmount();
    ScreenRect shown = rect;
    // Horizontal fills grow from the left and vertical ones from the bottom: 200 pixels at 0.25
    // show the first 50. A radial fill keeps the whole rectangle, as PaintImage cuts it by angle.
    if (image.fillMethod == FillMethod::Horizontal) shown.max.x = rect.min.x + rect.Size().x * fill;
    if (image.fillMethod == FillMethod::Vertical) shown.max.y = rect.min.y + rect.Size().y * fill;
    list.items.push_back({DrawKind::Image, &image.Object(), Moved(branch.motion, shown), color, fill,
                          list.Keep(image.picture)});
    if (color.w <= 0.0f || fill <= 0.0f) return;

    InterfaceDrawerMemo::Inputs inputs;
    // Everything the painting below reads.
    inputs.Add(color).Add(shown).Add(rect).Add(fill).Add(static_cast<float>(image.fillMethod));
    // The screen size counts because PaintImage squares the corners of an image that covers the
    // screen.
    inputs.Add(screen_).Add(branch.unitScale).Add(cornerRadius).Add(buttonLip).Add(isButton ? 1.0f : 0.0f);
    inputs.Add(painter.transform);
    const uint64_t id = image.Object().Id();
    if (keepStillPaintings && memo_.Replay(id, InterfaceDrawerMemo::Part::Image, inputs, image.picture, list))
        return;
    const size_t first = list.vertices.size();
    PaintImage(image, rect, shown, color, fill, branch.unitScale, isButton, painter);
    if (keepStillPaintings)
        memo_.Keep(id, InterfaceDrawerMemo::Part::Image, inputs, image.picture, list, first);
}

void InterfaceDrawer::PaintImage(const Image& image, const ScreenRect& rect, const ScreenRect& shown,
                                 const Color& color, float fill, float unitScale, bool isButton,
                                 Painter& painter) const {
    // A known picture is the whole painting. An unknown name falls through to the plain shape, as
    // an empty one does.
    if (!image.picture.empty() && PictureArt::Draw(image.picture, shown, color, painter)) return;
    const bool wholeScreen = rect.Size().x >= screen_.x * 0.98f && rect.Size().y >= screen_.y * 0.98f;
    const float radius = wholeScreen ? 0.0f : cornerRadius * unitScale;
    if (image.fillMethod == FillMethod::Radial) {
        const glm::vec2 c = rect.Center(), half = rect.Size() * 0.5f;
        // Splitting the sector keeps each piece narrow and convex, which a sector of more than
        // half a turn is not. A fill of 0.3 gives 4 wedges of 27 degrees, a full one 12 of 30.
        const int wedges = std::max(1, static_cast<int>(std::ceil(fill * 12.0f)));
        for (int w = 0; w < wedges; ++w) {
            PointList wedge{c};
            for (int s = 0; s <= 4; ++s) {
                const float t = fill * (static_cast<float>(w) + static_cast<float>(s) / 4.0f) /
                                static_cast<float>(wedges);
                // A share of 0 points straight up and 0.25 to the right. Scaling by the half size
                // makes the rim an ellipse in a rectangle that is not square.
                const float a = kTau * (0.25f - t); // clockwise from the top
                wedge.push_back(c + half * glm::vec2(std::cos(a), std::sin(a)));
            }
            painter.Polygon(wedge, color);
        }
        return;
    }
    if (isButton && color.w > 0.5f && !wholeScreen) {
        // The lip is the same shape in a darker colour, moved down and painted first, so only a
        // strip shows below the face.
        const glm::vec2 lip(0.0f, buttonLip * unitScale);
        painter.RoundedRect({shown.min - lip, shown.max - lip}, radius,
                            Color(glm::vec3(color) * 0.68f, color.w));
    }
    painter.RoundedRect(shown, radius, color);
    // The height test leaves room for the gloss: at height 60 and radius 20 it runs from 36 to 53
    // above the bottom, while on a very low button its edges would cross.
    if (isButton && color.w > 0.5f && !wholeScreen && shown.Size().y > radius * 2.5f) {
        // A soft gloss across the top half reads as a pressable, raised button.
        const ScreenRect gloss{{shown.min.x + radius * 0.5f, shown.Center().y + shown.Size().y * 0.1f},
                               {shown.max.x - radius * 0.5f, shown.max.y - radius * 0.35f}};
        painter.RoundedRect(gloss, radius * 0.6f, Color(1, 1, 1, 0.14f * color.w));
    }
}

// A slanted band of the material's colour across the image, slid along by its main
// texture's offset. Repeating: 0 just left of the image, 1 just past its right edge,
// wrapping; clamped: the band crosses once as the offset falls from `kShineReach` (just
// left of the image) to -`kShineReach` (just past its right edge), out of sight beyond.
void InterfaceDrawer::DrawShine(const Image& image, const ScreenRect& rect, const Branch& branch,
                                DrawList& list, Painter& painter) {
    const Material& material = *image.material;
    const Color color = material.GetColor() * image.color * branch.tint;
    if (color.w <= 0.0f) return;
    const float along = material.GetTextureOffset().x;
    const glm::vec2 size = rect.Size();
    const float width = size.x * 0.15f, slant = size.y * 0.4f;
    // Clamped, offsets 0.7, 0 and -0.7 give travel 0, 0.5 and 1. Repeating, only the fraction
    // counts, and floor keeps it positive: -0.25 becomes 0.75.
    const float travel = material.wrap == TextureWrap::Clamp ? (kShineReach - along) / (2.0f * kShineReach)
                                                             : along - std::floor(along);
    // For an image 100 by 50 the band is 15 wide with a slant of 20, so its lower left corner goes
    // from 35 left of the image to its right edge, hidden at both ends.
    const float left = rect.min.x - width - slant + (size.x + width + slant) * travel;
    // Cut before the painter's transform applies, so the band follows the sides of a turned image
    // too. It spans exactly the image's height and needs no cut above or below.
    const PointList band = ClipX({{left, rect.min.y},
                                  {left + width, rect.min.y},
                                  {left + width + slant, rect.max.y},
                                  {left + slant, rect.max.y}},
                                 rect.min.x, rect.max.x);
    // The bounds below start from the first point, so there must be one.
    if (band.size() == 0) return;
    ScreenRect bounds{band[0], band[0]};
    for (const glm::vec2& p : band) {
        bounds.min = glm::min(bounds.min, p);
        bounds.max = glm::max(bounds.max, p);
    }
    if (bounds.Size().x < 0.5f) return; // out of sight past an end
    painter.Polygon(band, color);
    list.items.push_back({DrawKind::Shine, &image.Object(), Moved(branch.motion, bounds), color, 1.0f, {}});
}

} // namespace buzz
