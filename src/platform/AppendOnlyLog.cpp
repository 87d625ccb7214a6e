/*
 * Callers queue lines under the mutex and one thread writes them to the file in order. That thread
 * takes the whole queue at a time and writes with the lock released, so Append does not wait for
 * the disk. Failures travel back through an atomic flag and are logged on a calling thread.
 */
#include "platform/AppendOnlyLog.h"

#include "platform/Log.h"

#include <fstream>

namespace buzz {

AppendOnlyLog::AppendOnlyLog(std::filesystem::path path, std::uintmax_t limitBytes)
    : path_(std::move(path)), limit_(limitBytes) {
#ifndef __EMSCRIPTEN__
    thread_ = std::thread([this] { Run(); });
#endif
}

AppendOnlyLog::~AppendOnlyLog() {
    if (!thread_.joinable()) return;
    {
        // Set under the lock, or the thread could miss the wake-up between its check and its wait,
        // and join would hang.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

std::filesystem::path AppendOnlyLog::RotatedPath() const {
    std::filesystem::path rotated = path_;
    rotated += ".1";
    return rotated;
}

void AppendOnlyLog::Append(std::string line) {
#ifdef __EMSCRIPTEN__
    // The browser build has no threads: the line is written at once.
    Write(line);
#else
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(line));
    }
    wake_.notify_all();
#endif
    WarnOfFailure();
}

void AppendOnlyLog::Flush() {
    {
        std::unique_lock lock(mutex_);
        // An empty queue is not enough: the last batch may have been taken but not yet written.
        settled_.wait(lock, [this] { return queue_.empty() && !writing_; });
    }
    WarnOfFailure();
}

void AppendOnlyLog::WarnOfFailure() {
    // Here, on the caller's thread, as the log wants; once, not once per line, so a full
    // disk does not fill the console.
    if (!failed_ || warned_) return;
    warned_ = true;
    Log::Warning("Could not write " + path_.string() + "; its lines are lost until it can be written");
}

void AppendOnlyLog::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        // Stopping alone does not end the loop, so lines queued before destruction are still
        // written.
        if (queue_.empty()) return; // stopping with nothing left
        std::deque<std::string> batch;
        batch.swap(queue_);
        writing_ = true;
        lock.unlock();
        for (const std::string& line : batch)
            Write(line);
        lock.lock();
        writing_ = false;
        settled_.notify_all();
    }
}

void AppendOnlyLog::Write(const std::string& line) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path_, error);
    // With a limit of 100 and 90 bytes on file, a 9-character line fits exactly with its line end;
    // a 10-character one rotates first. A missing or empty file is never rotated, so an overlong
    // line still gets written.
    if (!error && size > 0 && size + line.size() + 1 > limit_)
        std::filesystem::rename(path_, RotatedPath(), error);
    std::ofstream out(path_, std::ios::app | std::ios::binary);
    out << line << '\n';
    out.flush();
    if (!out) failed_ = true;
}

} // namespace buzz
