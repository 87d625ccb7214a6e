/*
 * Two outputs that make no sound but keep enough state to answer a caller's questions. Both drop
 * the samples given to AddClip and keep the ids alone. The recording one sends Play, Stop and
 * Vibrate through Record into one ordered log, from which the counts and the report of started
 * clips are read. That report starts at reported_, an index into the log, so trimming the log has
 * to move it.
 */
#include "platform/AudioDevice.h"

#include <algorithm>

namespace buzz {

void SilentAudioDevice::AddClip(std::string_view clipId, std::vector<float>, int) {
    if (!HasClip(clipId)) clips_.emplace_back(clipId);
}

bool SilentAudioDevice::HasClip(std::string_view clipId) const {
    return std::find(clips_.begin(), clips_.end(), clipId) != clips_.end();
}

void SilentAudioDevice::Play(int voice, std::string_view, float, bool loop) {
    // Stopping first keeps a voice in looping_ at most once, and lets a one-shot end the loop its
    // voice was playing.
    Stop(voice);
    if (loop) looping_.push_back(voice);
}

void SilentAudioDevice::Stop(int voice) {
    looping_.erase(std::remove(looping_.begin(), looping_.end(), voice), looping_.end());
}

bool SilentAudioDevice::IsPlaying(int voice) const {
    return std::find(looping_.begin(), looping_.end(), voice) != looping_.end();
}

void RecordingAudioDevice::AddClip(std::string_view clipId, std::vector<float>, int) {
    if (!HasClip(clipId)) clips_.emplace_back(clipId);
}

void RecordingAudioDevice::Record(Entry entry) {
    if (entries_.size() >= MaxEntries) {
        // The older half goes at once, so the list is trimmed once per MaxEntries / 2 entries.
        const size_t dropped = MaxEntries / 2;
        entries_.erase(entries_.begin(), entries_.begin() + static_cast<std::ptrdiff_t>(dropped));
        // The index moves down with the entries: of 4096 with 3000 reported, 2048 go and 952 stay
        // reported. With 1000 reported it becomes 0, and the 1048 unreported ones among the
        // dropped are missing from the next report.
        reported_ = reported_ > dropped ? reported_ - dropped : 0;
    }
    entries_.push_back(std::move(entry));
}

void RecordingAudioDevice::Play(int voice, std::string_view clipId, float volume, bool loop) {
    Record({Action::Play, voice, std::string(clipId), volume, loop});
    // A voice started again without a Stop gets another log entry but no second place in playing_.
    if (!IsPlaying(voice)) playing_.push_back(voice);
}

void RecordingAudioDevice::Stop(int voice) {
    Record({Action::Stop, voice, {}, 0.0f, false});
    playing_.erase(std::remove(playing_.begin(), playing_.end(), voice), playing_.end());
}

bool RecordingAudioDevice::IsPlaying(int voice) const {
    return std::find(playing_.begin(), playing_.end(), voice) != playing_.end();
}

void RecordingAudioDevice::Vibrate() {
    Record({Action::Vibrate, 0, {}, 0.0f, false});
}

bool RecordingAudioDevice::HasClip(std::string_view clipId) const {
    return std::find(clips_.begin(), clips_.end(), clipId) != clips_.end();
}

int RecordingAudioDevice::PlayCount(std::string_view clipId) const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [&](const Entry& entry) {
        return entry.action == Action::Play && entry.clipId == clipId;
    }));
}

int RecordingAudioDevice::VibrationCount() const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& entry) {
        return entry.action == Action::Vibrate;
    }));
}

// A clip started twice is listed twice. Nothing is marked here, so a second call gives the same
// clips again until MarkReported.
std::vector<std::string> RecordingAudioDevice::StartedSinceReport() const {
    std::vector<std::string> started;
    for (size_t i = reported_; i < entries_.size(); ++i)
        if (entries_[i].action == Action::Play) started.push_back(entries_[i].clipId);
    return started;
}

} // namespace buzz
