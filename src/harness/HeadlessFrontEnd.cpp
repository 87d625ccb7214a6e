/*
 * Sets up storage, clock and recorders for a run without a window, and turns queued touches and
 * wheel steps into the frame's input. Data and preferences share one folder, while backups go
 * through a separate one. Queued events wait until ReadInput, which replays touches in order,
 * applies the wheel last and empties both queues.
 */
#include "harness/HeadlessFrontEnd.h"

#include "money/SavedFiles.h"
#include "platform/AudioDevice.h"
#include "platform/BackupExchange.h"
#include "platform/CommittingFolder.h"
#include "platform/UrlOpener.h"

#include <algorithm>

namespace buzz {

HeadlessFrontEnd::HeadlessFrontEnd(const ApplicationSettings& settings, DateTime start,
                                   std::shared_ptr<DataFolder> disk)
    : clock_(std::make_shared<ManualClock>(start)) {
    // A folder passed in wins over the memory setting: with both given, the disk branch runs.
    if (settings.memoryStorage && !disk) {
        data_ = std::make_shared<MemoryDataFolder>();
        preferences_ = std::make_shared<MemoryPreferenceStore>();
    } else {
        if (!disk) disk = std::make_shared<DiskDataFolder>(settings.dataDir);
        commits_ = std::make_shared<CommittingFolder>(std::move(disk), CommittingFolder::Writing::Background,
                                                      SavedFiles::Usable);
        data_ = commits_;
        // The preferences are built on data_, so their file goes through the same committing
        // folder, and data_ must be set first.
        preferences_ = std::make_shared<FilePreferenceStore>(*data_);
    }
    // The backup file is read and written past the commits: a player's file is no saved state.
    std::shared_ptr<DataFolder> backupFolder;
    // This looks at the settings alone. With memoryStorage set, backups stay in memory even when a
    // disk folder was passed in.
    if (settings.memoryStorage || settings.dataDir.empty())
        backupFolder = std::make_shared<MemoryDataFolder>();
    else
        backupFolder = std::make_shared<DiskDataFolder>(settings.dataDir);
    backups_ = std::make_shared<FolderBackupExchange>(std::move(backupFolder));
}

std::unique_ptr<AudioDevice> HeadlessFrontEnd::MakeAudio() {
    return std::make_unique<RecordingAudioDevice>();
}

std::unique_ptr<UrlOpener> HeadlessFrontEnd::MakeUrlOpener() {
    return std::make_unique<RecordingUrlOpener>();
}

} // namespace buzz

namespace buzz {

void HeadlessFrontEnd::QueueTouch(int fingerId, glm::vec2 at, TouchPhase phase) {
    touches_.push_back({fingerId, at, phase});
}

// Steps add up over several calls, while the pointer keeps the last point given.
void HeadlessFrontEnd::QueueWheel(float steps, glm::vec2 at) {
    wheel_ += steps;
    wheelAt_ = at;
}

void HeadlessFrontEnd::ReadInput(Input& input) {
    for (const TouchEvent& event : touches_) {
        auto touch = std::find_if(input.touches.begin(), input.touches.end(),
                                  [&](const Touch& t) { return t.fingerId == event.fingerId; });
        // The pointer follows each event, even one for a finger that is not down.
        input.pointerPosition = event.at;
        if (event.phase == TouchPhase::Began) {
            // A second Began for a finger already down adds no second touch.
            if (touch == input.touches.end()) input.touches.push_back({event.fingerId, event.at});
            continue;
        }
        if (touch == input.touches.end()) continue;
        // The delta is added before the position changes. Moves from x 10 to 14 and then 20 in one
        // frame give 4 + 6 = 10.
        touch->deltaPosition += event.at - touch->position;
        touch->position = event.at;
        // A move in the frame of the press keeps Began, so the press is not hidden. A lift does
        // replace it.
        if (event.phase == TouchPhase::Moved && touch->phase != TouchPhase::Began)
            touch->phase = TouchPhase::Moved;
        else if (event.phase == TouchPhase::Ended || event.phase == TouchPhase::Canceled)
            touch->phase = event.phase;
    }
    touches_.clear();
    // Steps that cancel out, such as +1 and -1, leave the pointer untouched.
    if (wheel_ != 0.0f) {
        input.wheelDelta += wheel_;
        input.pointerPosition = wheelAt_;
        wheel_ = 0.0f;
    }
}

} // namespace buzz
