/*
 * Turns anchors, pivots and sizes into screen pixels by climbing from an object to its canvas and
 * building a frame at each step down. The rectangle queries meet in RectIn, while ExtentOf reads
 * the frame itself. A UiRect keeps its own frame under a layout stamp, so the setters must go
 * through Change or old frames would be returned. Canvases and plain grouping objects have no such
 * store, and a Reader remembers theirs for the time of a batch.
 */
#include "platform/UiRect.h"

#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/SceneObject.h"
#include "platform/World.h"

#include <algorithm>
#include <cstring>

namespace buzz {
namespace {

// A backdrop (an image stretched over all of its canvas: a shade behind a window, a
// loading screen) covers the screen to its edges, under a notch too, so nothing shows
// or takes a tap around it; what lies on it still keeps to the safe area.
bool IsBackdrop(const SceneObject& object) {
    const SceneObject* parent = object.Parent();
    const UiRect* rect = object.Get<UiRect>();
    return parent && parent->Get<Canvas>() && rect && object.Get<Image>() &&
           rect->AnchorMin() == glm::vec2(0.0f) && rect->AnchorMax() == glm::vec2(1.0f) &&
           rect->SizeDelta() == glm::vec2(0.0f) && rect->AnchoredPosition() == glm::vec2(0.0f) &&
           object.transform.LocalScale() == glm::vec3(1.0f);
}

// Compares bits, not values: writing the same NaN again counts as no change, while going from 0 to
// -0 counts as one.
bool SameBits(const glm::vec2& a, const glm::vec2& b) {
    return std::memcmp(&a, &b, sizeof(a)) == 0;
}

} // namespace

UiRect::UiRect() {
    LayoutVersion::Changed();
}

UiRect::~UiRect() {
    LayoutVersion::Changed();
}

// Writing an equal value leaves the layout version alone, so code that sets a position every frame
// does not make the kept frames stale.
void UiRect::Change(glm::vec2& field, const glm::vec2& value) {
    if (SameBits(field, value)) return;
    field = value;
    LayoutVersion::Changed();
}

void UiRect::SetAnchorMin(const glm::vec2& anchor) {
    Change(anchorMin_, anchor);
}
void UiRect::SetAnchorMax(const glm::vec2& anchor) {
    Change(anchorMax_, anchor);
}
void UiRect::SetPivot(const glm::vec2& pivot) {
    Change(pivot_, pivot);
}
void UiRect::SetAnchoredPosition(const glm::vec2& position) {
    Change(anchoredPosition_, position);
}
void UiRect::SetSizeDelta(const glm::vec2& size) {
    Change(sizeDelta_, size);
}

// A rectangle keeps its frame while the layout's stamp stays: the stamp counts every
// change to what the frame is worked out from, down the chain of parents.
std::optional<UiRect::Frame> UiRect::FrameOf(const SceneObject& object, Reader* reader) {
    // An object that is also a canvas skips this store, since its frame comes from the canvas and
    // not from its anchors.
    if (const UiRect* rect = object.Get<UiRect>(); rect && !object.Get<Canvas>()) {
        const LayoutStamp stamp = LayoutStamp::Of(rect->GetWorld().GetInput());
        if (!rect->frameStamp_.Same(stamp)) {
            rect->frame_ = WorkOutFrame(object, reader);
            rect->frameStamp_ = stamp;
        }
        return rect->frame_;
    }
    // An empty frame is kept too: a null from Find means the object was not asked about yet, not
    // that it has no canvas.
    if (!reader) return WorkOutFrame(object, nullptr);
    if (const Reader::Kept* kept = reader->Find(object)) return kept->frame;
    const std::optional<Frame> frame = WorkOutFrame(object, reader);
    reader->Keep(object, frame);
    return frame;
}

std::optional<UiRect::Frame> UiRect::WorkOutFrame(const SceneObject& object, Reader* reader) {
    // The canvas ends the climb. With a factor of 0.5 and an area of 540 x 960 pixels, its
    // children are laid out in 1080 x 1920 units.
    if (const Canvas* canvas = object.Get<Canvas>()) {
        const float factor = canvas->ScaleFactor();
        const ScreenRect area = canvas->Rect();
        return Frame{area.min, glm::vec2(factor), glm::vec2(0.0f), area.Size() / factor};
    }
    const SceneObject* parentObject = object.Parent();
    if (!parentObject) return std::nullopt;
    const std::optional<Frame> parent = FrameOf(*parentObject, reader);
    const UiRect* rect = object.Get<UiRect>();
    if (!parent || !rect) return parent; // a plain grouping object passes its parent's frame on
    // In a 1080 x 1920 parent with its corner at 0, a default rectangle has anchorLow (540, 960),
    // span 0, size 100 x 100 and its pivot at (540, 960).
    const glm::vec2 anchorLow = parent->localMin + parent->localSize * rect->anchorMin_;
    const glm::vec2 span = parent->localSize * (rect->anchorMax_ - rect->anchorMin_);
    const glm::vec2 size = span + rect->sizeDelta_;
    const glm::vec2 pivotPoint = anchorLow + span * rect->pivot_ + rect->anchoredPosition_;
    const glm::vec2 scale = parent->scale * glm::vec2(object.transform.LocalScale());
    // The origin is the pivot's screen point, placed by the parent's scale alone, so the object's
    // own scale grows it about the pivot. The default rectangle above gets a localMin of (-50,
    // -50).
    return Frame{parent->origin + pivotPoint * parent->scale, scale, -rect->pivot_ * size, size};
}

const UiRect::Reader::Kept* UiRect::Reader::Find(const SceneObject& object) const {
    for (std::size_t i = 0; i < count_; ++i)
        if (kept_[i].object == &object) return &kept_[i];
    return nullptr;
}

void UiRect::Reader::Keep(const SceneObject& object, const std::optional<Frame>& frame) {
    // A reader of more objects than it has room for works the rest out each time.
    if (count_ < kept_.size()) kept_[count_++] = {&object, frame};
}

std::optional<ScreenRect> UiRect::Reader::RectOf(const SceneObject& object) {
    return RectIn(object, this);
}

// Equal anchors leave no span between them, so `size` is the full size.
void UiRect::Place(const glm::vec2& anchor, const glm::vec2& position, const glm::vec2& size) {
    SetAnchorMin(anchor);
    SetAnchorMax(anchor);
    SetAnchoredPosition(position);
    SetSizeDelta(size);
}

void UiRect::Stretch(const glm::vec2& min, const glm::vec2& max, const glm::vec2& offsetMin,
                     const glm::vec2& offsetMax) {
    SetAnchorMin(min);
    SetAnchorMax(max);
    // The size goes first because the position is worked out from it. Offsets (10, 20) and (-30,
    // -40) with a centre pivot give a size of (-40, -60) and a position of (-10, -10).
    SetSizeDelta(offsetMax - offsetMin);
    SetAnchoredPosition(offsetMin + sizeDelta_ * pivot_);
}

ScreenRect UiRect::ScreenRectangle() const {
    return RectOf(Object()).value_or(ScreenRect{});
}

Canvas* UiRect::GetCanvas() const {
    for (const SceneObject* object = &Object(); object; object = object->Parent())
        if (Canvas* canvas = object->Get<Canvas>()) return canvas;
    return nullptr;
}

std::optional<ScreenRect> UiRect::RectOf(const SceneObject& object) {
    return RectIn(object, nullptr);
}

std::optional<ScreenRect> UiRect::RectIn(const SceneObject& object, Reader* reader) {
    if (!object.Get<Canvas>() && !object.Get<UiRect>()) return std::nullopt;
    const std::optional<Frame> frame = FrameOf(object, reader);
    if (!frame) return std::nullopt;
    // Comes after the frame check, so a backdrop whose canvas gives no frame still yields nothing.
    if (IsBackdrop(object)) return object.Parent()->Get<Canvas>()->Screen();
    // A negative scale swaps the corners, so they are sorted before they become a rectangle.
    const glm::vec2 a = frame->origin + frame->localMin * frame->scale;
    const glm::vec2 b = frame->origin + (frame->localMin + frame->localSize) * frame->scale;
    return ScreenRect{glm::min(a, b), glm::max(a, b)};
}

std::optional<UiRect::Extent> UiRect::ExtentOf(const SceneObject& object) {
    if (!object.Get<Canvas>() && !object.Get<UiRect>()) return std::nullopt;
    const std::optional<Frame> frame = FrameOf(object, nullptr);
    if (!frame) return std::nullopt;
    return Extent{frame->localSize, glm::abs(frame->scale)};
}

} // namespace buzz
