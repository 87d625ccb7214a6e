// The prize wheel: its managers, the wheel panel (the disc with its slots from the offers
// file, the pointer, the spin button, the closing cross) and the prize panel with its claim,
// wired to the side buttons that unlock a spin for an ad and open the wheel.
#pragma once
#include "scenes/OfferContent.h"

namespace buzz {

struct GamePlayManagers;
class SceneObject;

struct Wheel {
    SceneObject& panel;
    SceneObject& prizePanel;
};

Wheel BuildWheel(SceneObject& canvas, const OfferContent::Wheel& offer, const GamePlayManagers& managers);

} // namespace buzz
