#include "platform/CommitWriter.h"

namespace buzz {

InlineCommitWriter::InlineCommitWriter(GenerationWriter generations, Clock::duration retryAfter)
    : generations_(std::move(generations)), retryAfter_(retryAfter) {}

void InlineCommitWriter::Submit(CommitSnapshot snapshot) {
    pending_ = std::move(snapshot);
    Attempt();
}

void InlineCommitWriter::Poll() {
    if (pending_ && Clock::now() - failedAt_ >= retryAfter_) Attempt();
}

void InlineCommitWriter::Attempt() {
    std::string reason;
    if (generations_.Write(*pending_, reason)) {
        pending_.reset();
        problem_.reset();
        return;
    }
    problem_ = reason;
    failedAt_ = Clock::now();
}

} // namespace buzz
