// The port of a run with no window: the storage in memory or in a data folder, a device
// clock the run moves itself, no input but the touches and wheel turns the run queues
// for its next frame, recorders for sound and web addresses, and no picture. The sim, the scenario tests and
// the benchmarks play through it.
#pragma once
#include "platform/FrontEnd.h"
#include "platform/Input.h"

#include <vector>

namespace buzz {

class CommittingFolder;

class HeadlessFrontEnd final : public FrontEnd {
  public:
    /// Storage as `settings` ask (memory or its data folder, or `disk` when given); the
    /// clock starts at `start`.
    HeadlessFrontEnd(const ApplicationSettings& settings, DateTime start,
                     std::shared_ptr<DataFolder> disk = {});

    std::shared_ptr<DataFolder> Data() override { return data_; }
    std::shared_ptr<PreferenceStore> Preferences() override { return preferences_; }
    std::shared_ptr<DeviceClock> Clock() override { return clock_; }
    std::shared_ptr<BackupExchange> Backups() override { return backups_; }
    std::unique_ptr<AudioDevice> MakeAudio() override;
    std::unique_ptr<UrlOpener> MakeUrlOpener() override;
    /// Applies what was queued since the last frame, in order.
    void ReadInput(Input& input) override;
    void Present(World&) override {}

    ManualClock& RunClock() { return *clock_; }
    /// One touch event for the next frame: a finger going down (Began), moving to a point
    /// (Moved), or lifting (Ended, Canceled) there. A finger stays down in between.
    void QueueTouch(int fingerId, glm::vec2 at, TouchPhase phase);
    /// Wheel steps for the next frame with the pointer at a point (positive away from the user).
    void QueueWheel(float steps, glm::vec2 at);
    /// The committing folder over the data folder on disk; null for storage in memory.
    CommittingFolder* Commits() { return commits_.get(); }

  private:
    struct TouchEvent {
        int fingerId;
        glm::vec2 at;
        TouchPhase phase;
    };
    std::vector<TouchEvent> touches_;
    float wheel_ = 0.0f;
    glm::vec2 wheelAt_{0.0f};
    std::shared_ptr<CommittingFolder> commits_;
    std::shared_ptr<DataFolder> data_;
    std::shared_ptr<PreferenceStore> preferences_;
    std::shared_ptr<ManualClock> clock_;
    std::shared_ptr<BackupExchange> backups_;
};

} // namespace buzz
