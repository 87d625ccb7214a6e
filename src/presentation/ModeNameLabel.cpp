/*
 * Once, at start, takes the ModeID from the card's children and uses it as an index into names.
 */
#include "presentation/ModeNameLabel.h"

#include "platform/Assert.h"
#include "platform/SceneObject.h"
#include "platform/TextLabel.h"
#include "progression/ModeDetail.h"

namespace buzz {

void ModeNameLabel::OnStart() {
    const ModeDetail* detail = Object().GetInChildren<ModeDetail>();
    BUZZ_ASSERT(detail && label, "a mode card was built without its details or its name label");
    // A mode outside the list leaves the label's text as it was.
    if (!detail || !label || detail->ModeID < 0 || static_cast<size_t>(detail->ModeID) >= names.size())
        return;
    label->text = names[static_cast<size_t>(detail->ModeID)];
}

} // namespace buzz
