// Draws of other subsystems never move the bees: the apiary plays on the run's own
// stream, whatever else draws in between.
#include "ScenarioFixture.h"

#include "apiary/BeeController.h"
#include "harness/GameState.h"
#include "platform/Application.h"
#include "platform/RandomStreams.h"

namespace buzz {

namespace {

/// What the apiary did: every bee's place each second for a minute, then the state.
std::string PlayAMinute(GameSession& session, const std::function<void()>& betweenFrames) {
    std::ostringstream trace;
    for (int second = 0; second < 60; ++second) {
        for (int frame = 0; frame < 60; ++frame) {
            betweenFrames();
            session.StepFrames(1);
        }
        for (BeeController* bee : session.GetWorld().FindComponents<BeeController>()) {
            const glm::vec3 at = bee->GetTransform().Position();
            trace << at.x << ',' << at.y << ',' << at.z << ' ';
        }
        trace << '\n';
    }
    return trace.str() + GameState::Collect(session.GetWorld(), session.SceneSeconds()).dump();
}

} // namespace

TEST_F(ScenarioTest, DrawsFromOtherStreamsLeaveTheBeesFlightsAlone) {
    Start({}, 11);
    ASSERT_TRUE(EnterGame());
    Tap("UI/MainUI/UpgradePanel/Hiring/BuyButton");
    const std::string alone = PlayAMinute(*session, [] {});
    ASSERT_NE(alone.find(' '), std::string::npos) << "no bee flew";

    session.reset();
    Start({}, 11);
    ASSERT_TRUE(EnterGame());
    Tap("UI/MainUI/UpgradePanel/Hiring/BuyButton");
    Application& app = session->App();
    const std::string withOthers = PlayAMinute(*session, [&app] {
        app.Stream(RandomStream::Ads).Range(0, 100);
        app.Stream(RandomStream::PowerUps).Range(0.0f, 1.0f);
    });
    EXPECT_EQ(withOthers, alone);
}

} // namespace buzz
