#include "harness/HeadlessFrontEnd.h"

#include "money/SavedFiles.h"
#include "platform/AudioDevice.h"
#include "platform/CommittingFolder.h"
#include "platform/UrlOpener.h"

namespace buzz {

HeadlessFrontEnd::HeadlessFrontEnd(const ApplicationSettings& settings, DateTime start,
                                   std::shared_ptr<DataFolder> disk)
    : clock_(std::make_shared<ManualClock>(start)) {
    if (settings.memoryStorage && !disk) {
        data_ = std::make_shared<MemoryDataFolder>();
        preferences_ = std::make_shared<MemoryPreferenceStore>();
    } else {
        if (!disk) disk = std::make_shared<DiskDataFolder>(settings.dataDir);
        commits_ = std::make_shared<CommittingFolder>(std::move(disk), CommittingFolder::Writing::Background,
                                                      SavedFiles::Usable);
        data_ = commits_;
        preferences_ = std::make_shared<FilePreferenceStore>(*data_);
    }
}

std::unique_ptr<AudioDevice> HeadlessFrontEnd::MakeAudio() {
    return std::make_unique<RecordingAudioDevice>();
}

std::unique_ptr<UrlOpener> HeadlessFrontEnd::MakeUrlOpener() {
    return std::make_unique<RecordingUrlOpener>();
}

} // namespace buzz
