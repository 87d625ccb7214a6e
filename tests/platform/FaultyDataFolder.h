// A data folder in memory whose disk can fail: a step that changes it can fail with a
// chosen error (full disk, no permission, I/O error, read-only file system), a file can
// refuse to be read, and the folder can "die" after a number of steps, after which no
// step changes it any more (what a kill at that moment leaves behind).
#pragma once
#include "platform/DataFolder.h"

#include <cerrno>
#include <cstring>
#include <map>
#include <set>
#include <string>

namespace buzz {

class FaultyDataFolder final : public DataFolder {
  public:
    /// Every later step that changes the folder fails with `error` (0: none fails).
    void FailWrites(int error) { writeError_ = error; }
    /// Reading `name` fails with `error`.
    void FailRead(std::string name, int error) { readErrors_[std::move(name)] = error; }
    /// After `steps` more changing steps the folder keeps its content, whatever comes.
    void DieAfter(long steps) { stepsLeft_ = steps; }
    long Steps() const { return steps_; }
    /// The files as a kill would leave them, to start again from.
    const MemoryDataFolder& Files() const { return files_; }
    MemoryDataFolder& Files() { return files_; }

    bool Exists(std::string_view name) const override { return files_.Exists(name); }
    std::optional<std::string> Read(std::string_view name) const override {
        FileRead read = Fetch(name);
        if (!read.Ok()) return std::nullopt;
        return read.content;
    }
    FileRead Fetch(std::string_view name) const override {
        const auto failing = readErrors_.find(std::string(name));
        if (failing != readErrors_.end())
            return {FileRead::Status::Unreadable, {}, std::strerror(failing->second)};
        return files_.Fetch(name);
    }
    bool Write(std::string_view name, std::string_view content) override {
        std::string reason;
        return WriteSynced(name, content, reason);
    }
    bool Remove(std::string_view name) override {
        if (!Step()) return writeError_ == 0;
        return files_.Remove(name);
    }
    std::string PathOf(std::string_view name) const override { return "faulty:" + std::string(name); }
    bool WriteSynced(std::string_view name, std::string_view content, std::string& reason) override {
        if (!Step()) return Fail(reason);
        return files_.Write(name, content);
    }
    bool Rename(std::string_view from, std::string_view to, std::string& reason) override {
        if (!Step()) return Fail(reason);
        const std::optional<std::string> moved = files_.Read(from);
        if (!moved) {
            reason = std::strerror(ENOENT);
            return false;
        }
        files_.Write(to, *moved);
        files_.Remove(from);
        return true;
    }
    bool SyncFolder(std::string& reason) override { return Step() || Fail(reason); }

  private:
    // False when the step must not change anything: it fails, or the folder is dead.
    bool Step() {
        ++steps_;
        if (writeError_ != 0) return false;
        if (stepsLeft_ < 0) return true;
        if (stepsLeft_ == 0) return false;
        --stepsLeft_;
        return true;
    }
    bool Fail(std::string& reason) const {
        if (writeError_ == 0) return true; // dead: the step "succeeds" but leaves no trace
        reason = std::strerror(writeError_);
        return false;
    }

    MemoryDataFolder files_;
    std::map<std::string, int> readErrors_;
    int writeError_ = 0;
    long stepsLeft_ = -1;
    long steps_ = 0;
};

} // namespace buzz
