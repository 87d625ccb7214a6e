// Draws the interface: canvases by sort order, each tree depth-first with parents
// before children (the order the tap test treats as bottom to top), at the very
// rectangles the tap test uses. Animator flags, presses and an object's turn move a
// control's subtree for the eye only; taps keep reading the laid-out rectangles. With
// reduced motion on, a shake shows as a brief outline flash (a steady one while held). A held
// button, dimmed or not, shrinks a little and darkens, so every tap shows. A scroll
// list's rows are cut at its edges, and a thin bar at its side shows how far it is scrolled.
#pragma once
#include "platform/Color.h"
#include "platform/ScreenRect.h"
#include "render/InterfaceDrawerMemo.h"
#include "render/Painter.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace buzz {

class Canvas;
class Image;
class SceneObject;
class ScrollList;
class World;

class InterfaceDrawer {
  public:
    /// Design units a panel's corners round by (capped at half its short side); default 24.
    float cornerRadius = 24.0f;
    /// Design units a button's lip shows below it; default 8.
    float buttonLip = 8.0f;
    /// Scale a held-down button shrinks to; default 0.94.
    float pressScale = 0.94f;
    /// Brightness a held-down button's image darkens to; default 0.82.
    float pressShade = 0.82f;

    /// Whether a control that paints from the same inputs as the frame before is copied
    /// from it instead of painted again (the default); the list is the same either way.
    /// The copies are kept for one painter's glyph atlas.
    bool keepStillPaintings = true;

    void Draw(World& world, DrawList& list, Painter& painter);
    /// The paintings the last draw copied from the frame before.
    std::size_t KeptPaintings() const { return memo_.Replayed(); }
    /// The animator flags (and triggers) that move a control; no other flag has an effect.
    static const std::vector<std::string_view>& Flags();
    /// The material properties an image's material is read for.
    static const std::vector<std::string_view>& ImageProperties();

  private:
    struct Motion {
        uint64_t object = 0; // whose
        /// The frame it was last reached in; a still motion not reached is forgotten.
        uint64_t reached = 0;
        float scale = 1.0f;
        float target = 1.0f;
        bool pulsing = false;
        bool swelling = false;
        double shakeUntil = 0.0;
        double flashUntil = 0.0;
        /// How strongly the outline standing in for a shake shows now, 0..1.
        float flash = 0.0f;
    };
    struct Branch {
        Similarity motion;
        float unitScale = 1.0f;
        float textScale = 1.0f;
        Color tint{1.0f};
        std::optional<ScreenRect> rect;
    };
    void Visit(SceneObject& object, Branch branch, DrawList& list, Painter& painter);
    static void Clip(DrawList& list, size_t firstVertex, size_t firstItem, const ScreenRect& clip);
    void DrawScrollBar(const ScrollList& scroll, const ScreenRect& rect, const Branch& branch, DrawList& list,
                       Painter& painter);
    Similarity MotionOf(SceneObject& object, const ScreenRect& rect, float unitScale, float& flash);
    void DrawFlash(SceneObject& object, const ScreenRect& rect, float strength, const Branch& branch,
                   DrawList& list, Painter& painter);
    void DrawImage(const Image& image, const ScreenRect& rect, const Branch& branch, bool isButton,
                   DrawList& list, Painter& painter);
    void PaintImage(const Image& image, const ScreenRect& rect, const ScreenRect& shown, const Color& color,
                    float fill, float unitScale, bool isButton, Painter& painter) const;
    static void PaintText(std::string_view text, const ScreenRect& rect, float height, const Color& color,
                          TextAlign align, Painter& painter);
    void DrawShine(const Image& image, const ScreenRect& rect, const Branch& branch, DrawList& list,
                   Painter& painter);

    /// What a button aiming at an image does to it: dims it with its tint, or darkens it while held.
    struct Aim {
        const Image* target;
        Color dimmedTint;
        bool dimmed;
        bool pressed;
        size_t order; // the button's, so the last dimmed button's tint wins
    };
    struct RootCanvas {
        Canvas* canvas;
        size_t order;
    };
    Motion* FindMotion(uint64_t object);
    Motion& MotionFor(uint64_t object);
    /// The dimmed button aiming at `image` last, and whether any held button aims at it.
    void AimsAt(const Image& image, const Color*& dimmedTint, bool& pressed) const;

    InterfaceDrawerMemo memo_;
    std::vector<Motion> motions_;   // by object, ascending
    std::vector<Aim> aims_;         // this frame's, by target, then by button
    std::vector<RootCanvas> roots_; // this frame's top canvases, kept for the next
    uint64_t frame_ = 0;
    glm::vec2 screen_{1.0f};
    double time_ = 0.0;
    float frameTime_ = 0.0f;
    bool reducedMotion_ = false;
};

} // namespace buzz
