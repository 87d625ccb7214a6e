// The store window (opened when the cash is too low) and the extra-bee offer: a lucky
// bee's speed or coin reward, for an ad or for cash.
#pragma once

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
/// `blocker` dims the top bar while the offer is open; the closing cross lifts it.
ExtraBeeOffer BuildExtraBeeOffer(SceneObject& canvas, SceneObject& blocker, const GamePlayManagers& managers);

} // namespace buzz
