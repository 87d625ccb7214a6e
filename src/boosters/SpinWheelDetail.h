// One slot of the prize wheel as the scene fills it: its label and picture, and which kind
// of prize it is (money, store cash with its upper bound, or a booster with its label).
#pragma once
#include "platform/Image.h"
#include "platform/Ref.h"
#include "platform/TextLabel.h"

#include <string>

namespace buzz {

struct SpinWheelDetail {
    /// The slot's number; nothing reads it.
    int SpinWheelIndex = 0;
    Ref<TextLabel> SpinWheelText;
    /// Name of the slot's picture.
    std::string Icon;
    /// The image on the slot that shows `Icon`.
    Ref<Image> IconShow;
    bool CoinsCheck = false;
    bool CashCheck = false;
    /// For a cash slot: the exclusive upper bound of the amount drawn.
    int CashAmount = 0;
    bool BoosterCheck = false;
    /// For a booster slot: its label.
    std::string Booster;
};

} // namespace buzz
