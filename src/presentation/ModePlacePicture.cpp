/*
 * Once, at start, takes the ModeID from the card's children and uses it as an index into pictures.
 */
#include "presentation/ModePlacePicture.h"

#include "platform/Assert.h"
#include "platform/Image.h"
#include "platform/SceneObject.h"
#include "progression/ModeDetail.h"

namespace buzz {

void ModePlacePicture::OnStart() {
    const ModeDetail* detail = Object().GetInChildren<ModeDetail>();
    BUZZ_ASSERT(detail && image, "a mode card was built without its details or its place picture");
    // A mode outside the list leaves the image's picture as it was.
    if (!detail || !image || detail->ModeID < 0 || static_cast<size_t>(detail->ModeID) >= pictures.size())
        return;
    image->picture = pictures[static_cast<size_t>(detail->ModeID)];
}

} // namespace buzz
