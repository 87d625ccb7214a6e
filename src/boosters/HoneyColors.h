// A set of honey colours: the honey itself, its surface, its froth and the ring where it
// meets the glass or wax. The honey looks of hives, jars and drops all read these.
#pragma once
#include "platform/Color.h"
#include "platform/Material.h"

namespace buzz {

struct HoneyColors {
    Color honey;
    Color top;
    Color foam;
    Color rim;

    void PaintOn(Material& material) const {
        material.SetColor(MaterialProperty::HoneyColor, honey);
        material.SetColor(MaterialProperty::TopColor, top);
        material.SetColor(MaterialProperty::FoamColor, foam);
        material.SetColor(MaterialProperty::RimColor, rim);
    }
};

} // namespace buzz
