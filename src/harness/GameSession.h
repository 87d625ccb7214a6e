// A headless run of the application at a fixed frame step: owns the storage and the
// device clock so that a restart keeps them, moves the clock with scene time, and
// finds and taps controls by object path. The sim, the scenario tests and the
// benchmarks all play through it.
#pragma once
#include "platform/Application.h"
#include "platform/UiEvents.h"

#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace buzz {

class CommittingFolder;
class HeadlessFrontEnd;

struct SessionSettings {
    ApplicationSettings app;
    /// Frames per scene second. Default 60.
    double fps = 60.0;
    /// The screen each new application lays out on, in CSS pixels (one pixel each here).
    /// Default 540 x 960, a portrait phone.
    glm::ivec2 screenSize{540, 960};
    /// Registers the scenes in a new application and names the one to load first;
    /// nothing (after logging why) when the application cannot start.
    std::function<std::optional<std::string>(Application&)> install;
    /// The disk under the saves instead of the data folder `app.dataDir` (tests pass one
    /// that fails); null: that folder.
    std::shared_ptr<DataFolder> disk;
    /// Replaces the text resources of each new application (tests' own fixtures).
    std::function<std::unique_ptr<TextResources>()> texts;
    /// Marks the tutorial as played before each application's first frame, for runs that
    /// play other features. Default false: a fresh start shows it.
    bool tutorialDone = false;
};

class GameSession {
  public:
    /// Moment the device clock shows at the first frame: 2024-03-01 09:00 UTC.
    static DateTime StartMoment();

    explicit GameSession(SessionSettings settings);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    /// False when the install step refused to start.
    bool Started() const { return app_ != nullptr; }
    Application& App() { return *app_; }
    World& GetWorld() { return app_->GetWorld(); }

    /// Plays whole frames covering `seconds` of scene time.
    void Advance(double seconds);
    void StepFrames(long frames);
    /// Plays frames until `done` holds or `maxSeconds` pass; true when it held.
    bool AdvanceUntil(const std::function<bool()>& done, double maxSeconds);
    /// Time away: the device clock jumps, scene time does not.
    void MoveClock(double seconds);
    /// Quits and starts a new application on the same storage and clock, the clock moved
    /// on by `awaySeconds` between the two (time away while closed).
    bool Restart(double awaySeconds = 0.0);

    /// Taps the control at `path` (see ObjectPath) as a finger would. Null and `error`
    /// set when there is no such control; else what took the tap (may be another control
    /// lying on top, or null when nothing did), and in `outcome` what it did to it.
    SceneObject* Tap(std::string_view path, std::string& error, bool& found, TapOutcome* outcome = nullptr);
    /// The same with the finger moving `by` pixels before it lifts (see UiEvents::Drag).
    SceneObject* Drag(std::string_view path, glm::vec2 by, std::string& error, bool& found,
                      TapOutcome* outcome = nullptr);

    /// Where a finger taps the object at `path`: the centre of a control, after scrolling
    /// the lists it lies in to show it, or of a world object's tap rectangle (TapTarget).
    /// Nothing, and `error` set, for any other path.
    std::optional<glm::vec2> TapPoint(std::string_view path, std::string& error);
    /// A tap through the frame's input, as a finger makes it: down and up at the tap point
    /// of `path` within one frame, which is played, so the gestures see it too. Returns as
    /// Tap does.
    SceneObject* TouchTap(std::string_view path, std::string& error, bool& found,
                          TapOutcome* outcome = nullptr);
    /// Raw input for the next frame (see HeadlessFrontEnd).
    void QueueTouch(int fingerId, glm::vec2 at, TouchPhase phase);
    void QueueWheel(float steps, glm::vec2 at);
    /// The lowest finger id not down now (and not `besides`).
    int FreeFinger(int besides = -1);

    /// The committing folder of a session on a data folder on disk; null in memory.
    CommittingFolder* Commits();

    /// Frames and scene seconds played since the session began (across restarts).
    long Frames() const { return frames_; }
    double SceneSeconds() const { return static_cast<double>(frames_) / settings_.fps; }
    double FrameStep() const { return 1.0 / settings_.fps; }

  private:
    bool Start();
    void SyncClock();

    SessionSettings settings_;
    std::unique_ptr<HeadlessFrontEnd> port_;
    std::unique_ptr<Application> app_;
    long frames_ = 0;
    double clockJumps_ = 0.0;
};

} // namespace buzz
