// A vertical list that scrolls, for panels that grow (settings, store, statistics). Its
// children are its rows: stacked top to bottom in sibling order, `spacing` apart, each
// at its own height (its UiRect's sizeDelta.y) and stretched across the list less
// `padding` on every side. Rows taller together than the list scroll: a finger or the
// mouse dragging over the list moves them with it, and so does the wheel, clamped so the
// first row never comes down from the top and the last never goes up from the bottom.
// A press that moves more than `dragThreshold` becomes a drag and clicks nothing. What
// lies outside the list takes no taps and is not drawn (rows in part are cut at its edge).
// The list itself takes taps, so a drag in the gap between rows scrolls too. While the
// rows overflow, the renderer draws a thin bar at the list's right edge.
//
// Use: the list is the window the rows show through, e.g. inside a panel
//     SceneObject& view = UiKit::Group(panel, "List", UiPlace::Fill({0, 0}, {1, 1}, {40, 40}, {40, 200}));
//     view.Add<ScrollList>().spacing = 30.0f;
//     UiKit::MakeButton(view, "Music", UiPlace::At({0.5f, 1.0f}, {}, {0, 160}), "MUSIC", color);
// A row is any interface object (a group with a label and a toggle in it, a button); its
// place's height is kept, the rest of its place is the list's. Rows may be added, hidden
// or removed at any time: the list lays them out again after every frame, or at once with
// Arrange(). The sim's `tap` of a row scrolls it into view first, as a player would, and
// its `drag PATH DX DY` drags the list.
#pragma once
#include "platform/Behaviour.h"

namespace buzz {

class SceneObject;

class ScrollList : public Behaviour {
  public:
    /// Gap between rows, design units. Default 24.
    float spacing = 24.0f;
    /// Space kept free inside each edge of the list, design units. Default 0.
    float padding = 0.0f;
    /// Design units a press must move before it drags; default 30 (about 10 CSS pixels
    /// on a phone's width).
    float dragThreshold = 30.0f;
    /// Design units one wheel step scrolls. Default 120.
    float wheelStep = 120.0f;

    /// Design units the rows are scrolled up by: 0 shows the first row at the top.
    float Offset() const { return offset_; }
    /// The rows' height with their gaps and the padding, design units.
    float ContentHeight() const { return content_; }
    /// The largest offset: the rows' height past the list's; 0 when they all fit.
    float MaxOffset() const;
    /// Moves the rows up by `units` (down when negative), within the ends.
    void ScrollBy(float units);
    /// Scrolls as little as shows all of `control` (a row or anything in one), its top
    /// first when it is taller than the list.
    void Reveal(const SceneObject& control);
    /// Places every row now (also done after every frame).
    void Arrange();

    /// The enabled list on `object` or the nearest one above it in its canvas, or null.
    static ScrollList* Of(SceneObject* object);

  protected:
    void OnLateFrame() override { Arrange(); }

  private:
    float ViewHeight() const;

    float offset_ = 0.0f;
    float content_ = 0.0f; // the rows' height with their gaps and the padding, design units
};

} // namespace buzz
