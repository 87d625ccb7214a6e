// A picture or a flat colour filling its control's rectangle, optionally only in part
// (progress bars): the fill amount says how much shows, the fill method from which side.
#pragma once
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Material.h"

#include <memory>
#include <string>

namespace buzz {

enum class FillMethod {
    None,       ///< the whole picture shows whatever the fill amount
    Horizontal, ///< fills from the left edge
    Vertical,   ///< fills from the bottom edge
    Radial      ///< fills clockwise from the top, like a clock hand
};

class Image : public Component {
  public:
    /// Tint multiplied into the picture; default white.
    Color color = Colors::White;
    /// Name of the picture the renderer draws; empty draws the flat colour.
    std::string picture;
    /// Default None (the fill amount is ignored).
    FillMethod fillMethod = FillMethod::None;
    /// Effects laid over the picture: a shine slid across it by the main texture's offset.
    /// Null for none (the default).
    std::shared_ptr<Material> material;
    /// Whether the image takes taps and blocks controls below it; default true.
    bool raycastTarget = true;

    /// Share shown, 0..1; default 1.
    float FillAmount() const { return fillAmount_; }
    /// Clamped into 0..1; a value that is not a number gives a warning and 0.
    void SetFillAmount(float amount);

  private:
    float fillAmount_ = 1.0f;
};

} // namespace buzz
