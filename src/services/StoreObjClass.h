// One pack of the cash store as the scene fills it in: how many minutes of the apiary's
// earnings it is worth, its price in cash and the two labels that show them.
#pragma once
#include "platform/Ref.h"

namespace buzz {

class TextLabel;

struct StoreObjClass {
    /// Minutes of earnings the pack is worth; only the whole minutes count.
    float Time = 0.0f;
    /// Shows the minutes ("30 Mint").
    Ref<TextLabel> timeTest;
    /// Shows the pack's amount of money in its short form.
    Ref<TextLabel> CoinsAmountText;
    /// Price in cash.
    int BuyAmount = 0;
};

} // namespace buzz
