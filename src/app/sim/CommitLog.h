// The sim's log of saved generations (--commit-log): one JSON line for what the start
// found on the disk and one for every generation the game commits, with a short digest
// of money, cash, prices, levels and experience and a checksum of the files. A kill test
// checks that what a restart finds is a generation some run committed.
#pragma once
#include "platform/CommitRecord.h"

#include <string>

namespace buzz {

class CommittingFolder;
class GameSession;

class CommitLog {
  public:
    /// Appends to `path`; false (and a message) when it cannot be opened.
    bool Open(const std::string& path);
    ~CommitLog();

    /// Logs what the session's start found and every later commit of it.
    void Follow(GameSession& session, const std::string& dataDir);

  private:
    void Line(const std::string& kind, long long generation, long frame, const FolderImage& files);
    int fd_ = -1;
};

} // namespace buzz
