/*
 * Paints a world in passes that append to one draw list, later passes covering earlier ones.
 * Enabled shapes are gathered into a scratch array, sorted, then replayed from the still-shape
 * cache or drawn by CartoonArt, with ShapeArt taking what it declines. Playing effects, world
 * labels and finally the interface follow. The world pass clears the list, so it has to run first.
 * Animator clocks live on between frames and are pruned as that pass ends.
 */
#include "render/SceneDrawer.h"

#include "platform/Animator.h"
#include "platform/AnimatorFlags.h"
#include "platform/ArtNames.h"
#include "platform/Assert.h"
#include "platform/Camera.h"
#include "platform/ParticleEffect.h"
#include "platform/ReducedMotion.h"
#include "platform/ShapeRenderer.h"
#include "platform/World.h"
#include "platform/WorldTextLabel.h"
#include "render/CartoonArt.h"
#include "render/Painter.h"
#include "render/ShapeArt.h"
#include "render/WorldProjector.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace buzz {
namespace {

struct EffectLook {
    std::string_view name;
    Color inner, outer;
};

const Color Gold(1.0f, 0.8f, 0.2f, 1.0f), DeepGold(0.9f, 0.55f, 0.1f, 1.0f);
const Color Pale(1.0f, 0.95f, 0.6f, 1.0f), Amber(1.0f, 0.7f, 0.3f, 1.0f);

// Every effect the scene draws, with the two colours its dots alternate between.
const EffectLook kEffects[] = {
    {EffectName::CoinBurst, Gold, DeepGold}, {EffectName::CashBurst, Pale, Amber},
    {EffectName::Fireworks, Pale, Amber},    {EffectName::Confetti, Pale, Amber},
    {EffectName::HatchEffect, Pale, Amber},  {EffectName::FullJar, Pale, Amber},
    {EffectName::Sparkle, Pale, Amber},      {EffectName::TapTrail, Pale, Amber},
    {EffectName::BoostTrail, Pale, Amber},
};

// Where the assert lets execution go on, an unlisted name gets the table's last look, so the
// returned reference is still valid.
const EffectLook& LookOf(std::string_view name) {
    for (const EffectLook& look : kEffects)
        if (look.name == name) return look;
    BUZZ_ASSERT(false, "no look for the effect " + std::string(name));
    return kEffects[std::size(kEffects) - 1];
}

// A burst of dots flying out and fading over the effect's play, in the colours of its look.
void DrawEffect(const ParticleEffect& effect, const WorldProjector& projector, Painter& painter, double now) {
    // The floor on the duration keeps a zero-length effect from dividing by zero. Started at 2.0
    // with a duration of 0.5, at time 2.1 it gives t = 0.2.
    const float t = static_cast<float>((now - effect.StartTime()) / std::max(effect.duration, 0.05f));
    // A loop keeps the fraction, so t = 2.3 plays as 0.3; a single play holds at 1, where the dots
    // have faded out.
    const float phase = effect.loop ? t - std::floor(t) : std::clamp(t, 0.0f, 1.0f);
    const glm::vec3 origin = effect.GetTransform().Position();
    const ScreenPoint centre = projector.Project(origin);
    if (centre.depth <= 0.0f) return;
    const float unit = projector.PixelsPerUnit(origin);
    const EffectLook& look = LookOf(effect.name);
    const Color a = look.inner;
    const Color b = look.outer;
    const int count = 14;
    for (int i = 0; i < count; ++i) {
        // The seed depends on the play count and the dot's index alone, so a dot keeps its path
        // from frame to frame while the next play scatters differently. Play 1, dot 2: (31 + 34) %
        // 100 gives 0.65.
        const float seed =
            static_cast<float>((effect.PlayCount() * 31 + static_cast<uint64_t>(i) * 17) % 100) / 100.0f;
        // The seed stays below 1, so each dot keeps to its own fourteenth of the circle: dot 2
        // with seed 0.65 flies at 2.65 / 14 of a turn, about 68 degrees.
        const float angle = 2.0f * std::numbers::pi_v<float> * (static_cast<float>(i) + seed) / count;
        const float reach = unit * (0.6f + seed) * phase;
        const glm::vec2 p = centre.position + reach * glm::vec2(std::cos(angle), std::sin(angle)) +
                            glm::vec2(0.0f, -unit * 0.8f * phase * phase);
        Color c = i % 2 ? a : b;
        c.w = 1.0f - phase;
        painter.Circle(p, unit * 0.12f * (1.0f - 0.5f * phase), c);
    }
}

} // namespace

// BuildWorld clears the list, so it comes before the interface, which is appended on top.
void SceneDrawer::Build(World& world, DrawList& list) {
    BuildWorld(world, list);
    Painter painter(list, atlas_);
    interface_.keepStillPaintings = keepStillShapes;
    interface_.Draw(world, list, painter);
}

void SceneDrawer::BuildWorld(World& world, DrawList& list) {
    list.Clear();
    const glm::vec2 screen(world.GetInput().screenSize);
    const Camera* camera = Camera::Main(world);
    const WorldProjector projector(camera, screen);
    Painter painter(list, atlas_);

    // Drawn by layer (the backdrop, then the surroundings' scenery, then the apiary), each far to near.
    std::vector<Entry>& shapes = shapes_;
    shapes.clear();
    world.ForEachComponent<ShapeRenderer>([&](const ShapeRenderer& shape) {
        if (!shape.enabled || shape.Object().IsRemoved()) return;
        const ScreenPoint at = projector.Project(shape.GetTransform().Position());
        // The test uses the shape's position alone, so a large shape goes whole once that point
        // reaches the near plane. An orthographic camera, or none, skips it.
        if (camera && !camera->orthographic && at.depth <= camera->nearClip) return;
        // The backdrop stays behind everything wherever the scene puts it.
        const int layer = shape.shapeName == ShapeName::Background ? 2
                          : CartoonArt::IsScenery(shape.shapeName) ? 1
                                                                   : 0;
        shapes.push_back({&shape, layer, at.depth, shapes.size()});
    });
    // A stable order without the stable sort's buffer.
    std::sort(shapes.begin(), shapes.end(), [](const Entry& a, const Entry& b) {
        // Higher layers come first, then greater depth, since later shapes paint over earlier
        // ones. Without the order as a tie-break, std::sort might swap equal shapes between
        // frames.
        if (a.layer != b.layer) return a.layer > b.layer;
        if (a.depth != b.depth) return a.depth > b.depth;
        return a.order < b.order;
    });
    const double now = world.Time();
    // The backdrop's clouds and the surroundings' snow stand still for a player who asked
    // for less motion.
    const bool stillScenery = ReducedMotion::IsOn();
    still_.Begin(projector);
    for (const Entry& entry : shapes) {
        const ShapeRenderer& shape = *entry.shape;
        const size_t first = list.vertices.size();
        // ClockOf runs even for a shape about to be replayed, because a clock not brought up to
        // `now` is dropped at the end of the pass and would restart at world time.
        const double clock = stillScenery && entry.layer > 0 ? 0.0 : ClockOf(shape.Object(), now);
        const glm::mat4 toWorld = keepStillShapes ? shape.GetTransform().LocalToWorld() : glm::mat4(1.0f);
        ScreenRect bounds;
        if (!keepStillShapes || !still_.Replay(shape, toWorld, list, bounds)) {
            painter.ResetBounds();
            StillParts* parts = keepStillShapes ? still_.PartsOf(shape, toWorld) : nullptr;
            if (!CartoonArt::Draw(shape, projector, painter, clock, parts))
                ShapeArt::Draw(shape, projector, painter);
            bounds = painter.Bounds();
            if (keepStillShapes) still_.Keep(shape, toWorld, list, first, bounds);
        }
        const Material* material = shape.MainMaterial();
        list.items.push_back({DrawKind::WorldShape, &shape.Object(), bounds,
                              material ? material->GetColor() : Colors::White, 1.0f,
                              list.Keep(shape.shapeName)});
    }
    still_.End();

    world.ForEachComponent<ParticleEffect>([&](const ParticleEffect& effect) {
        if (!effect.enabled || !effect.IsPlaying()) return;
        painter.ResetBounds();
        DrawEffect(effect, projector, painter, now);
        list.items.push_back({DrawKind::Effect, &effect.Object(), painter.Bounds(), Colors::White, 1.0f,
                              list.Keep(effect.name)});
    });

    world.ForEachComponent<WorldTextLabel>([&](const WorldTextLabel& label) {
        if (!label.enabled || label.text.empty()) return;
        const glm::vec3 at = label.GetTransform().Position();
        const ScreenPoint p = projector.Project(at);
        if (camera && p.depth <= 0.0f) return;
        const float height = label.size * projector.PixelsPerUnit(at);
        painter.ResetBounds();
        // The shadow goes first so the text covers it, and its alpha follows the label's, so both
        // fade together.
        painter.TextAt(label.text, p.position + glm::vec2(height * 0.06f, -height * 0.08f), height,
                       Color(0.3f, 0.15f, 0.0f, 0.45f * label.color.w));
        painter.TextAt(label.text, p.position, height, label.color);
        list.items.push_back({DrawKind::WorldText, &label.Object(), painter.Bounds(), label.color, 1.0f,
                              list.Keep(label.text)});
    });

    // ClockOf stored this same `now` in the clocks used this frame, so an exact comparison finds
    // the unused ones. Erasing keeps the ascending order the binary search needs.
    std::erase_if(clocks_, [now](const Clock& clock) { return clock.at != now; });
}

const std::vector<std::string_view>& SceneDrawer::Effects() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> out;
        for (const EffectLook& look : kEffects)
            out.push_back(look.name);
        return out;
    }();
    return names;
}

const std::vector<std::string_view>& SceneDrawer::Flags() {
    static const std::vector<std::string_view> flags = {AnimatorFlag::Move, AnimatorFlag::Stay};
    return flags;
}

// The nearest animator at or above the object keeps a clock for everything under it: it
// runs with the world's time, and stands while the animator says "Stay" without "Move".
double SceneDrawer::ClockOf(const SceneObject& object, double now) {
    const SceneObject* owner = &object;
    while (owner && !owner->Get<Animator>())
        owner = owner->Parent();
    if (!owner) return now;
    const Animator& animator = *owner->Get<Animator>();
    const bool stands = animator.GetBool(AnimatorFlag::Stay) && !animator.GetBool(AnimatorFlag::Move);
    auto found = std::lower_bound(clocks_.begin(), clocks_.end(), owner->Id(),
                                  [](const Clock& c, uint64_t id) { return c.owner < id; });
    // A new clock starts at world time. Inserting at the lower bound keeps the owners sorted.
    if (found == clocks_.end() || found->owner != owner->Id())
        found = clocks_.insert(found, Clock{owner->Id(), now, now});
    Clock& clock = *found;
    // With time 8.0 at 10.0, a call at 10.5 gives 8.5, or 8.0 if the animator stands. `at` moves
    // on either way, so a pause isn't made up later, and a second shape under the same animator
    // adds zero in that frame.
    if (!stands) clock.time += now - clock.at;
    clock.at = now;
    return clock.time;
}

} // namespace buzz
