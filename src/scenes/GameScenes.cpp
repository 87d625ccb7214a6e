#include "scenes/GameScenes.h"

#include "money/StoredRanges.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/ServiceSettings.h"
#include "scenes/AdScreenBuilder.h"
#include "scenes/DemoScene.h"
#include "scenes/GameContent.h"
#include "scenes/GamePlayScene.h"
#include "scenes/PassThroughScene.h"
#include "scenes/SaveNoticeBuilder.h"
#include "scenes/SoundBuilder.h"
#include "scenes/StartScene.h"

namespace buzz {

std::optional<std::string> GameScenes::Install(Application& app) {
    std::string error;
    std::optional<GameContent> content = GameContent::Load(app.Texts(), error);
    if (!content) {
        Log::Error("Cannot start the game: " + error);
        return std::nullopt;
    }
    return Install(app, std::make_shared<const GameContent>(std::move(*content)));
}

std::string GameScenes::Install(Application& app, std::shared_ptr<const GameContent> content) {
    // The stored mode is read before any scene is built, so its range comes from here.
    StoredRanges::SetModeCount(static_cast<int>(content->modes.size()));
    World& world = app.GetWorld();
    const AdSettings ads = ServiceSettings::Read(app.Texts()).ads;
    // Every scene of the game tells the player when progress can't be saved, and carries
    // the music object (the first one made plays on through every later scene).
    world.RegisterScene(std::string(StartScene::Name), [content](World& w) {
        StartScene::Build(w);
        SaveNoticeBuilder::Build(w);
        SoundBuilder::BuildMusic(w, content->sounds);
    });
    world.RegisterScene(std::string(PassThroughScene::Name), [content](World& w) {
        PassThroughScene::Build(w);
        SaveNoticeBuilder::Build(w);
        SoundBuilder::BuildMusic(w, content->sounds);
    });
    world.RegisterScene(std::string(GamePlayScene::Name), [content, ads](World& w) {
        SoundBuilder::BuildMusic(w, content->sounds);
        GamePlayScene::Build(w, *content);
        SaveNoticeBuilder::Build(w);
        AdScreenBuilder::Build(w, ads);
    });
    DemoScene::Register(world);
    return std::string(StartScene::Name);
}

} // namespace buzz
