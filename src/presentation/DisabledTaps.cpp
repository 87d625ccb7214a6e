/*
 * Pairs a press listener with a release listener through one shared flag, so the answer runs only
 * when the button was dimmed at both ends of the tap.
 */
#include "presentation/DisabledTaps.h"

#include "platform/Button.h"
#include "platform/Ref.h"

#include <memory>

namespace buzz {

void DisabledTaps::Listen(Button& button, std::function<void()> answer) {
    auto pressedDimmed = std::make_shared<bool>(false);
    const Ref<Button> watched(&button);
    button.AddPressListener([watched, pressedDimmed] { *pressedDimmed = watched && !watched->interactable; });
    button.AddReleaseListener([watched, pressedDimmed, answer = std::move(answer)] {
        // A button that became interactable between press and release gives no answer.
        const bool dimmedTap = *pressedDimmed && watched && !watched->interactable;
        *pressedDimmed = false;
        if (dimmedTap) answer();
    });
}

} // namespace buzz
