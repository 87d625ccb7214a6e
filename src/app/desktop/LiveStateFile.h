// The game's state in a file, rewritten every so many seconds of play, so that a test
// driving the window from outside waits on the game rather than on the clock.
#pragma once
#include <filesystem>

namespace buzz {

class World;

class LiveStateFile {
  public:
    /// Writes at the first update and then once `period` seconds of play have passed.
    LiveStateFile(std::filesystem::path file, double period);

    /// Rewrites the file when a period has passed since the last write. The new state
    /// replaces the file whole: a reader sees the last write or the one before it.
    void Update(World& world, double played);

  private:
    std::filesystem::path file_, part_;
    double period_;
    double next_ = 0.0;
};

} // namespace buzz
