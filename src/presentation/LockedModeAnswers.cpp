/*
 * WatchButtons puts a listener on each card's button; a tap on a dimmed one triggers the card's
 * animator and shows the text from WhatUnlocks in the card's feedback label.
 */
#include "presentation/LockedModeAnswers.h"

#include "platform/Animator.h"
#include "platform/AnimatorFlags.h"
#include "platform/Button.h"
#include "platform/SceneObject.h"
#include "presentation/FeedbackLabel.h"
#include "progression/ModeDetail.h"
#include "progression/ModeSelectDetail.h"

namespace buzz {

void LockedModeAnswers::WatchButtons() {
    if (!selector) return;
    for (const Ref<SceneObject>& card : selector->Btn) {
        Button* button = card ? card->Get<Button>() : nullptr;
        if (!button) continue;
        // The Refs are checked at the tap, as this object or the card may be gone by then. The
        // mode is also read at the tap.
        button->AddDisabledTapListener([self = Ref<LockedModeAnswers>(this), card] {
            if (!self || !card) return;
            const ModeDetail* detail = card->GetInChildren<ModeDetail>();
            if (Animator* shake = card->Get<Animator>()) shake->SetTrigger(AnimatorFlag::Animate);
            if (FeedbackLabel* answer = card->GetInChildren<FeedbackLabel>(); answer && detail)
                answer->Show(self->WhatUnlocks(detail->ModeID));
        });
    }
}

// Mode 0 has no apiary before it; its empty result makes FeedbackLabel::Show do nothing.
std::string LockedModeAnswers::WhatUnlocks(int mode) const {
    // The next apiary opens when the player moves on from a finished one.
    if (mode <= 0 || static_cast<std::size_t>(mode) > names.size()) return {};
    // Mode 2 uses names[1].
    return "Finish " + names[mode - 1] + " to unlock";
}

} // namespace buzz
