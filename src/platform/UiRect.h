// The layout rectangle of an interface control: anchors (fractions of the parent's
// rectangle), a pivot, a position of the pivot from the anchors and a size added to the
// anchors' span, all in design units. Objects' local scale scales about the pivot.
#pragma once
#include "platform/Component.h"
#include "platform/LayoutVersion.h"
#include "platform/ScreenRect.h"

#include <glm/glm.hpp>

#include <array>
#include <cstddef>
#include <optional>

namespace buzz {

class Canvas;
class SceneObject;

class UiRect : public Component {
  public:
    UiRect();
    ~UiRect() override;

    /// Lower-left anchor as a fraction (0..1) of the parent rectangle; default centre.
    const glm::vec2& AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(const glm::vec2& anchor);
    /// Upper-right anchor; equal to AnchorMin for a fixed-size control; default centre.
    const glm::vec2& AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(const glm::vec2& anchor);
    /// Point of the rectangle (0..1 of its own size) that AnchoredPosition places; default centre.
    const glm::vec2& Pivot() const { return pivot_; }
    void SetPivot(const glm::vec2& pivot);
    /// Pivot's offset from its point between the anchors, design units; default 0.
    const glm::vec2& AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(const glm::vec2& position);
    /// Added to the anchors' span (the full size when the anchors meet), design units; default 100 x 100.
    const glm::vec2& SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(const glm::vec2& size);

    /// Fixed size at an anchor point: pivot placed `position` units from that point.
    void Place(const glm::vec2& anchor, const glm::vec2& position, const glm::vec2& size);
    /// Spans the anchors, the lower-left corner moved by `offsetMin` and the upper-right one
    /// by `offsetMax` (design units; set the pivot first).
    void Stretch(const glm::vec2& min, const glm::vec2& max, const glm::vec2& offsetMin = glm::vec2(0.0f),
                 const glm::vec2& offsetMax = glm::vec2(0.0f));

    /// Where the control lies on screen, in pixels; empty when no canvas holds it.
    ScreenRect ScreenRectangle() const;
    /// The canvas this control is laid out in (the nearest one above it), or null.
    Canvas* GetCanvas() const;

    /// The screen rectangle of any interface object: a canvas is its safe area, an object
    /// with a UiRect its layout, except that an image stretched over all of its canvas
    /// (a backdrop) covers the whole screen; nothing for other objects.
    static std::optional<ScreenRect> RectOf(const SceneObject& object);

    /// An interface object's rectangle in its own design units, the ones its children are
    /// laid out in: its size, and the screen pixels one unit spans (the canvas's scale
    /// times every object's scale down to it, its own included).
    struct Extent {
        glm::vec2 size{0.0f};
        glm::vec2 pixelsPerUnit{1.0f};
    };
    /// Nothing when no canvas holds the object.
    static std::optional<Extent> ExtentOf(const SceneObject& object);

  private:
    // An object's own coordinate space (design units) and how it maps to the screen:
    // screen = origin + local * scale. `local` is its rectangle in that space.
    struct Frame {
        glm::vec2 origin{0.0f};
        glm::vec2 scale{1.0f};
        glm::vec2 localMin{0.0f};
        glm::vec2 localSize{0.0f};
    };

  public:
    /// Reads the rectangles of several controls of an interface that stays as it is while
    /// they are read, working out each object's frame once for all of its children: what
    /// the home framing asks for every frame. Each rectangle is the one RectOf gives.
    class Reader {
      public:
        std::optional<ScreenRect> RectOf(const SceneObject& object);

      private:
        friend class UiRect;
        struct Kept {
            const SceneObject* object = nullptr;
            std::optional<Frame> frame;
        };
        const Kept* Find(const SceneObject& object) const;
        void Keep(const SceneObject& object, const std::optional<Frame>& frame);

        std::array<Kept, 16> kept_;
        std::size_t count_ = 0;
    };

  private:
    /// Sets a layout field, noting the change when its bits change.
    void Change(glm::vec2& field, const glm::vec2& value);

    glm::vec2 anchorMin_{0.5f};
    glm::vec2 anchorMax_{0.5f};
    glm::vec2 pivot_{0.5f};
    glm::vec2 anchoredPosition_{0.0f};
    glm::vec2 sizeDelta_{100.0f};
    // This object's frame as last worked out, and the stamp it was worked out under.
    mutable LayoutStamp frameStamp_;
    mutable std::optional<Frame> frame_;

    static std::optional<Frame> FrameOf(const SceneObject& object, Reader* reader);
    static std::optional<Frame> WorkOutFrame(const SceneObject& object, Reader* reader);
    static std::optional<ScreenRect> RectIn(const SceneObject& object, Reader* reader);
};

} // namespace buzz
