// Taps on a button that is not interactable: a press and its release while it stays
// dimmed. The interface's clicks skip such a button; these answers say why.
#pragma once
#include <functional>

namespace buzz {

class Button;

namespace DisabledTaps {

/// Calls `answer` after every press and release on `button` while it is not interactable.
void Listen(Button& button, std::function<void()> answer);

} // namespace DisabledTaps

} // namespace buzz
