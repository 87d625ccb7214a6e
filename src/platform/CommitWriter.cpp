/*
 * Holds at most one generation waiting to be written: Submit replaces it, Poll tries it outside
 * the pause after a failure, and Flush tries it regardless.
 */
#include "platform/CommitWriter.h"

namespace buzz {

InlineCommitWriter::InlineCommitWriter(GenerationWriter generations, Clock::duration retryAfter)
    : generations_(std::move(generations)), retryAfter_(retryAfter) {}

void InlineCommitWriter::Submit(CommitSnapshot snapshot) {
    pending_ = std::move(snapshot);
    Poll();
}

void InlineCommitWriter::Poll() {
    // After a failure the newest generation waits for the pause to end.
    if (pending_ && (!problem_ || Clock::now() - failedAt_ >= retryAfter_)) Attempt();
}

void InlineCommitWriter::Flush() {
    if (pending_) Attempt();
}

void InlineCommitWriter::Attempt() {
    std::string reason;
    if (generations_.Write(*pending_, reason)) {
        pending_.reset();
        problem_.reset();
        return;
    }
    // pending_ stays set, so Poll or Flush can try the same generation again.
    problem_ = reason;
    failedAt_ = Clock::now();
}

} // namespace buzz
