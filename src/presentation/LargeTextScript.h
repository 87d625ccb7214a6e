// Larger text for players who need it: while the stored "LargeText" reads 1, every
// interface label is drawn a quarter larger, as far as its box has room, and so is the
// text that stands in the world (0 or missing: the normal size, as no system setting we
// can read asks for more).
#pragma once
#include "platform/Behaviour.h"

#include <string_view>

namespace buzz {

class PreferenceStore;

class LargeTextScript : public Behaviour {
  public:
    static constexpr std::string_view Key = "LargeText";
    static constexpr float Scale = 1.25f;

    static bool IsOn(const PreferenceStore& store);
    /// How much larger than their own size texts are drawn now: Scale or 1.
    static float TextScale(const PreferenceStore& store);
    /// Gives every canvas of the scene the text scale the stored setting asks for.
    void Apply();

  protected:
    void OnStart() override { Apply(); }
};

} // namespace buzz
