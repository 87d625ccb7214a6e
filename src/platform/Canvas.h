// The root of an interface tree: maps design units (a portrait phone's reference
// resolution) to screen pixels, matching the screen's width, height or a blend of both.
// Controls below it are laid out inside the screen's safe area, clear of a phone's notch,
// rounded corners and home bar; the world behind still fills the whole screen, and so do
// backdrops (an image stretched over all of the canvas).
#pragma once
#include "platform/Component.h"
#include "platform/LayoutVersion.h"
#include "platform/ScreenRect.h"

#include <glm/glm.hpp>

namespace buzz {

class Canvas : public Component {
  public:
    Canvas();
    ~Canvas() override;

    /// Design size in units; default 1080 x 1920 (portrait phone).
    const glm::vec2& ReferenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(const glm::vec2& resolution);
    /// 0 scales by the screen's width, 1 by its height, between blends them; default 0.5.
    float MatchWidthOrHeight() const { return matchWidthOrHeight_; }
    void SetMatchWidthOrHeight(float match);
    /// Scales so the whole design fits the screen (the smaller of the width and height
    /// scales), whatever its shape; overrides MatchWidthOrHeight. Default false.
    bool FitInside() const { return fitInside_; }
    void SetFitInside(bool fit);
    /// Canvases with a higher order draw on top and take taps first; default 0.
    int SortOrder() const { return sortOrder_; }
    void SetSortOrder(int order);
    /// How much larger than their own size labels are drawn (see TextScale.h); default 1.
    float TextScale() const { return textScale_; }
    void SetTextScale(float scale);

    /// Screen pixels per design unit for the current safe area.
    float ScaleFactor() const;
    /// The screen's safe area in pixels (the whole screen where nothing hides its edges).
    ScreenRect Rect() const;
    /// The whole screen in pixels, what a backdrop covers.
    ScreenRect Screen() const;

  protected:
    /// Makes sure the world turns input into clicks once an interface exists.
    void OnCreate() override;

  private:
    /// Works the safe area and the scale out again unless the layout's stamp is the same.
    void Refresh() const;

    glm::vec2 referenceResolution_{1080.0f, 1920.0f};
    float matchWidthOrHeight_ = 0.5f;
    bool fitInside_ = false;
    int sortOrder_ = 0;
    float textScale_ = 1.0f;
    mutable LayoutStamp stamp_;
    mutable ScreenRect rect_;
    mutable float scaleFactor_ = 1.0f;
};

} // namespace buzz
