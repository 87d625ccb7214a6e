/*
 * Runs the application without a display, frame by frame, and gives callers taps, drags and a
 * clock they can move. The front end is created once and outlives each application, which is how
 * storage and clock survive a restart. Time comes from the frame counter: StepFrames plays a
 * frame, counts it and sets the device clock from the count. Start may leave no application
 * behind, so callers check Started before they use App or GetWorld.
 */
#include "harness/GameSession.h"

#include "harness/HeadlessFrontEnd.h"
#include "harness/ObjectPath.h"
#include "money/SavedFiles.h"
#include "platform/Log.h"
#include "platform/ScrollList.h"
#include "platform/TapTarget.h"
#include "platform/UiEvents.h"
#include "platform/UiRect.h"
#include "platform/WorldTaps.h"
#include "presentation/TutorialScript.h"

#include <algorithm>
#include <cmath>

namespace buzz {

DateTime GameSession::StartMoment() {
    // 2024-03-01 09:00:00 UTC, seconds since 1970.
    constexpr int64_t unixSeconds = 1709283600;
    return DateTime::LocalFromUtcTicks(DateTime::UnixEpochTicks + unixSeconds * DateTime::TicksPerSecond, 0);
}

GameSession::GameSession(SessionSettings settings) : settings_(std::move(settings)) {
    // Written as a negated comparison so that NaN is caught too. The rate is a divisor in
    // SceneSeconds and FrameStep.
    if (!(settings_.fps > 0.0) || !std::isfinite(settings_.fps)) {
        Log::Warning("Frame rate must be positive; using 60");
        settings_.fps = 60.0;
    }
    if (settings_.screenSize.x < 1 || settings_.screenSize.y < 1) {
        Log::Warning("Screen size must be positive; using 540 x 960");
        settings_.screenSize = {540, 960};
    }
    port_ = std::make_unique<HeadlessFrontEnd>(settings_.app, StartMoment(), settings_.disk);
    Start();
}

GameSession::~GameSession() {
    if (app_) app_->Quit();
    // Before the members: the application's last commit may still ask for the frame count.
    app_.reset();
}

bool GameSession::Start() {
    // Saves that cannot be read stop the start before a new application is created on them.
    if (const std::optional<std::string> unreadable = SavedFiles::Unreadable(*port_->Data())) {
        Log::Error(*unreadable);
        return false;
    }
    app_ = StartApplication(*port_, settings_.app);
    // Each application begins without these settings, so they are applied at every start, and
    // before LoadScene, so that the first scene finds them in place.
    app_->GetWorld().GetInput().screenSize = settings_.screenSize;
    if (settings_.tutorialDone) app_->Preferences().SetInt(TutorialScript::PlayedKey, 1);
    if (settings_.texts) app_->SetTexts(settings_.texts());
    std::optional<std::string> first =
        settings_.install ? settings_.install(*app_) : std::optional<std::string>();
    // A session without an install function ends here too, just as when the function returns
    // nothing.
    if (!first) {
        app_.reset();
        return false;
    }
    app_->GetWorld().LoadScene(*first);
    return true;
}

void GameSession::SyncClock() {
    // Computed from the totals instead of added up, so rounding does not build up. After 3600
    // frames at 60 a second and a jump of 7200 seconds, the clock stands 7260 seconds past the
    // start, at 11:01:00.
    port_->RunClock().Set(StartMoment() + TimeSpan::FromSeconds(SceneSeconds() + clockJumps_));
}

void GameSession::StepFrames(long frames) {
    for (long i = 0; i < frames && app_; ++i) {
        PlayFrame(*port_, app_->GetWorld(), FrameStep());
        ++frames_;
        SyncClock();
        // A restart asked for by the game happens between two frames. The remaining frames of the
        // loop are played by the new application, or dropped if Start fails.
        if (app_->RestartRequested()) {
            EndForRestart(app_);
            Start();
        }
    }
}

void GameSession::Advance(double seconds) {
    if (!(seconds > 0.0)) return;
    // Rounds to the nearest frame: at 60 a second, 0.5 seconds are 30 frames, while 0.005 seconds
    // are none.
    StepFrames(static_cast<long>(std::llround(seconds * settings_.fps)));
}

bool GameSession::AdvanceUntil(const std::function<bool()>& done, double maxSeconds) {
    const long limit = frames_ + static_cast<long>(std::llround(maxSeconds * settings_.fps));
    while (app_ && frames_ < limit) {
        // Asked before each frame and once more after the last, so a condition that already holds
        // costs no frame, and a limit of 0 still gets one check.
        if (done()) return true;
        StepFrames(1);
    }
    return app_ && done();
}

void GameSession::MoveClock(double seconds) {
    // Kept in a sum of its own, since the next frame's SyncClock would otherwise undo the jump.
    clockJumps_ += seconds;
    SyncClock();
}

SceneObject* GameSession::Tap(std::string_view path, std::string& error, bool& found, TapOutcome* outcome) {
    return Drag(path, glm::vec2(0.0f), error, found, outcome);
}

SceneObject* GameSession::Drag(std::string_view path, glm::vec2 by, std::string& error, bool& found,
                               TapOutcome* outcome) {
    found = false;
    if (outcome) *outcome = TapOutcome::None;
    if (!app_) {
        error = "the application is not running";
        return nullptr;
    }
    SceneObject* control = ObjectPath::Resolve(GetWorld(), path);
    // A world object's tap target is used only when the finger does not move. With a movement, the
    // path must name something with a UI rectangle, or the call ends in the error below.
    if (TapTarget* target = control ? control->Get<TapTarget>() : nullptr; target && by == glm::vec2(0.0f)) {
        found = true;
        return WorldTaps::Tap(GetWorld(), *target, outcome);
    }
    if (!control || !UiRect::RectOf(*control)) {
        error = "no control at " + std::string(path);
        return nullptr;
    }
    // From here on, a null result means that the control exists but nothing took the touch.
    found = true;
    return UiEvents::Drag(GetWorld(), *control, by, outcome);
}

std::optional<glm::vec2> GameSession::TapPoint(std::string_view path, std::string& error) {
    if (!app_) {
        error = "the application is not running";
        return std::nullopt;
    }
    SceneObject* object = ObjectPath::Resolve(GetWorld(), path);
    if (TapTarget* target = object ? object->Get<TapTarget>() : nullptr) {
        if (const std::optional<ScreenRect> rect = target->ScreenRectangle()) return rect->Center();
        error = std::string(path) + " is not on screen";
        return std::nullopt;
    }
    if (!object || !UiRect::RectOf(*object)) {
        error = "no control at " + std::string(path);
        return std::nullopt;
    }
    // Goes outward from the innermost list, so nested lists each scroll to the object. The centre
    // is read only afterwards, since scrolling moves it.
    for (ScrollList* list = ScrollList::Of(object->Parent()); list;
         list = ScrollList::Of(list->Object().Parent()))
        list->Reveal(*object);
    return UiRect::RectOf(*object)->Center();
}

SceneObject* GameSession::TouchTap(std::string_view path, std::string& error, bool& found,
                                   TapOutcome* outcome) {
    if (outcome) *outcome = TapOutcome::None;
    const std::optional<glm::vec2> point = TapPoint(path, error);
    found = point.has_value();
    if (!point) return nullptr;
    World& world = GetWorld();
    // What the frame's hit test will find there: the interface first, then the world.
    SceneObject* taker = world.System<UiEvents>().TakerAt(*point);
    const bool onControl = taker != nullptr;
    if (!taker)
        if (TapTarget* target = world.System<WorldTaps>().TargetAt(*point)) taker = &target->Object();
    const Ref<SceneObject> took(taker);
    // A finger id of its own keeps this tap apart from touches still held down.
    const int finger = FreeFinger();
    QueueTouch(finger, *point, TouchPhase::Began);
    QueueTouch(finger, *point, TouchPhase::Ended);
    StepFrames(1);
    // Only interface controls report an outcome here; for a world target it stays None. The played
    // frame may also have ended the application, hence the check of app_.
    if (outcome && onControl && app_) *outcome = GetWorld().System<UiEvents>().LastOutcome(finger);
    // The frame may have removed what took the tap (a panel closing itself).
    return took.Get();
}

void GameSession::QueueTouch(int fingerId, glm::vec2 at, TouchPhase phase) {
    port_->QueueTouch(fingerId, at, phase);
}

void GameSession::QueueWheel(float steps, glm::vec2 at) {
    port_->QueueWheel(steps, at);
}

int GameSession::FreeFinger(int besides) {
    const std::vector<Touch>& down = GetWorld().GetInput().touches;
    int finger = 0;
    // With fingers 0 and 1 down and `besides` 2, the result is 3.
    while (finger == besides ||
           std::any_of(down.begin(), down.end(), [&](const Touch& t) { return t.fingerId == finger; }))
        ++finger;
    return finger;
}

CommittingFolder* GameSession::Commits() {
    return port_->Commits();
}

bool GameSession::Restart(double awaySeconds) {
    // The old application quits and is destroyed before the clock moves, so its closing work still
    // sees the time of leaving, and the new one starts at the time of return.
    if (app_) app_->Quit();
    app_.reset();
    MoveClock(awaySeconds);
    return Start();
}

} // namespace buzz
