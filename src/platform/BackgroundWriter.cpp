#include "platform/BackgroundWriter.h"

namespace buzz {

BackgroundWriter::BackgroundWriter(GenerationWriter generations, Clock::duration retryAfter,
                                   Clock::duration spacing)
    : generations_(std::move(generations)), retryAfter_(retryAfter), spacing_(spacing),
      attempted_(generations_.DurableGeneration()), durable_(generations_.DurableGeneration()) {
    submitted_ = attempted_;
    thread_ = std::thread([this] { Run(); });
}

BackgroundWriter::~BackgroundWriter() {
    Flush();
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void BackgroundWriter::Submit(CommitSnapshot snapshot) {
    {
        std::lock_guard lock(mutex_);
        submitted_ = snapshot.generation;
        pending_ = std::move(snapshot);
    }
    wake_.notify_all();
}

void BackgroundWriter::Flush() {
    std::unique_lock lock(mutex_);
    // A flush does not wait out the pause after a failure: the newest is tried now.
    flushUpTo_ = submitted_;
    wake_.notify_all();
    settled_.wait(lock, [this] { return attempted_ >= submitted_ || stopping_; });
}

std::optional<std::string> BackgroundWriter::Problem() const {
    std::lock_guard lock(mutex_);
    return problem_;
}

long long BackgroundWriter::DurableGeneration() const {
    std::lock_guard lock(mutex_);
    return durable_;
}

void BackgroundWriter::SetSpacing(Clock::duration spacing) {
    {
        std::lock_guard lock(mutex_);
        spacing_ = spacing;
    }
    wake_.notify_all();
}

void BackgroundWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        if (failed_ && !stopping_) {
            // After a failure: the pause, in which newer generations are coalesced, cut
            // short by a flush.
            wake_.wait_for(lock, retryAfter_, [this] { return stopping_ || flushUpTo_ > attempted_; });
        } else {
            wake_.wait(lock, [this] { return stopping_ || pending_.has_value(); });
            // The spacing since the last write's start, in which newer generations are
            // coalesced, cut short by a flush (and looked at again when it is set anew).
            while (!stopping_ && flushUpTo_ <= attempted_ && Clock::now() < lastStart_ + spacing_)
                wake_.wait_until(lock, lastStart_ + spacing_);
        }
        if (!pending_) {
            if (stopping_) return;
            continue;
        }
        CommitSnapshot snapshot = std::move(*pending_);
        pending_.reset();
        lastStart_ = Clock::now();
        lock.unlock();
        std::string reason;
        const bool written = generations_.Write(snapshot, reason);
        lock.lock();
        attempted_ = snapshot.generation;
        failed_ = !written;
        if (written) {
            durable_ = snapshot.generation;
            problem_.reset();
        } else {
            problem_ = reason;
            // Tried again later unless a newer one has come meanwhile.
            if (!pending_) pending_ = std::move(snapshot);
        }
        settled_.notify_all();
        if (stopping_ && (!pending_ || failed_)) return;
    }
}

} // namespace buzz
