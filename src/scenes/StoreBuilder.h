// The store window (opened when the cash is too low) and the extra-bee offer: a lucky
// bee's speed or coin reward, for an ad or for cash.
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

Store BuildStore(SceneObject& canvas, const GamePlayManagers& managers);
/// `blocker` dims the top bar while the offer is open; the closing cross lifts it. The cash
/// button shows and charges `offerContent`'s price.
ExtraBeeOffer BuildExtraBeeOffer(SceneObject& canvas, SceneObject& blocker,
                                 const OfferContent::ExtraBee& offerContent,
                                 const GamePlayManagers& managers);

} // namespace buzz
