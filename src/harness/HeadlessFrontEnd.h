// The port of a run with no window: the storage in memory or in a data folder, a device
// clock the run moves itself, no input but the taps the run makes, recorders for sound
// and web addresses, and no picture. The sim, the scenario tests and the benchmarks play
// through it.
#pragma once
#include "platform/FrontEnd.h"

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
    std::unique_ptr<AudioDevice> MakeAudio() override;
    std::unique_ptr<UrlOpener> MakeUrlOpener() override;
    void ReadInput(Input&) override {}
    void Present(World&) override {}

    ManualClock& RunClock() { return *clock_; }
    /// The committing folder over the data folder on disk; null for storage in memory.
    CommittingFolder* Commits() { return commits_.get(); }

  private:
    std::shared_ptr<CommittingFolder> commits_;
    std::shared_ptr<DataFolder> data_;
    std::shared_ptr<PreferenceStore> preferences_;
    std::shared_ptr<ManualClock> clock_;
};

} // namespace buzz
