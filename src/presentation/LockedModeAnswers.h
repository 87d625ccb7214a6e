// Answers a tap on a locked apiary of the mode selection screen: the card shakes and
// its own bubble says what unlocks it, finishing the apiary before it.
#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

#include <string>
#include <vector>

namespace buzz {

class ModeSelectDetail;

class LockedModeAnswers : public Component {
  public:
    /// The screen whose mode buttons are answered.
    Ref<ModeSelectDetail> selector;
    /// The modes' names, in mode order.
    std::vector<std::string> names;

    /// Listens to the dimmed taps of every mode button the screen has made.
    void WatchButtons();
    /// What unlocks mode `mode`, as its card says it.
    std::string WhatUnlocks(int mode) const;
};

} // namespace buzz
