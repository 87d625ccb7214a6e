// Plays the real scenes headless at 60 frames a second with a fixed seed and the
// storage in memory. A test may tweak the shipped content first (a small fixture mode).
#pragma once
#include "apiary/ProcessManager.h"
#include "harness/GameSession.h"
#include "harness/ObjectPath.h"
#include "money/CurrencyData.h"
#include "money/Preferences.h"
#include "platform/TextResources.h"
#include "platform/World.h"
#include "scenes/GameContent.h"
#include "scenes/GamePlayScene.h"
#include "scenes/GameScenes.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

namespace buzz {

class ScenarioTest : public ::testing::Test {
  protected:
    static GameContent ShippedContent() {
        std::string error;
        std::optional<GameContent> content =
            GameContent::Load(DirectoryTextResources(BUZZ_CONTENT_DIR), error);
        EXPECT_TRUE(content) << error;
        if (!content) return {};
        return std::move(*content);
    }

    void Start(const std::function<void(GameContent&)>& tweak = {}, uint64_t seed = 7) {
        auto content = std::make_shared<GameContent>(ShippedContent());
        if (tweak) tweak(*content);
        SessionSettings settings;
        settings.app.memoryStorage = true;
        settings.app.seed = seed;
        settings.screenSize = screenSize;
        settings.fps = framesPerSecond;
        settings.tutorialDone = tutorialDone;
        std::shared_ptr<const GameContent> shared = content;
        settings.install = [shared](Application& app) -> std::optional<std::string> {
            return GameScenes::Install(app, shared);
        };
        session = std::make_unique<GameSession>(std::move(settings));
        ASSERT_TRUE(session->Started());
    }

    /// Plays until "GamePlay" runs (its first frame done); false if it never does.
    bool EnterGame(double maxSeconds = 10.0) {
        return session->AdvanceUntil(
                   [&] { return Scene() == GamePlayScene::Name && ProcessManager::Instance; }, maxSeconds) &&
               (session->StepFrames(1), true);
    }

    std::string Scene() { return session->GetWorld().ActiveSceneName(); }
    World& GetWorld() { return session->GetWorld(); }
    SceneObject* At(std::string_view path) { return ObjectPath::Resolve(GetWorld(), path); }
    bool Shown(std::string_view path) {
        SceneObject* object = At(path);
        return object && object->ActiveInHierarchy();
    }
    /// Taps a control and returns the path of what took it ("" for nothing).
    std::string Tap(std::string_view path) {
        std::string error;
        bool found = false;
        SceneObject* took = session->Tap(path, error, found);
        EXPECT_TRUE(found) << error;
        return took ? ObjectPath::Of(*took) : std::string();
    }
    static Preferences Prefs() { return Preferences::Instance(); }
    static CurrencyData& Record() { return *CurrencyData::Instance; }
    static std::string Money() { return CurrencyData::Instance ? CurrencyData::Instance->currencyValue : ""; }

    std::unique_ptr<GameSession> session;
    /// The screen the next Start lays out on, CSS pixels.
    glm::ivec2 screenSize{540, 960};
    /// The frame rate the next Start plays at.
    double framesPerSecond = 60.0;
    /// Whether the next Start counts the tutorial as played, as every test of another
    /// feature does.
    bool tutorialDone = true;
};

} // namespace buzz
