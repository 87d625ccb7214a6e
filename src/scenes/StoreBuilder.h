// The cash store (opened from the top bar, and when the cash is too low) with its packs and
// its success and failure message, and the extra-bee offer: a lucky bee's speed or coin
// reward, for an ad or for cash.
#pragma once
#include "scenes/OfferContent.h"

namespace buzz {

struct GamePlayManagers;
class SceneObject;

struct Store {
    SceneObject& panel;
};

struct ExtraBeeOffer {
    SceneObject& panel;
    SceneObject& cashButton;
};

/// One row per pack of `offers`, each bought by its index.
Store BuildStore(SceneObject& canvas, const OfferContent::Store& offers, const GamePlayManagers& managers);
/// `blocker` dims the top bar while the offer is open; the closing cross lifts it. The cash
/// button shows and charges `offerContent`'s price.
ExtraBeeOffer BuildExtraBeeOffer(SceneObject& canvas, SceneObject& blocker,
                                 const OfferContent::ExtraBee& offerContent,
                                 const GamePlayManagers& managers);

} // namespace buzz
