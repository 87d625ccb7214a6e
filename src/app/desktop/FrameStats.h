// Wall-clock milliseconds of each frame's update and draw, summarised as the median and
// the worst, for the --fps report.
#pragma once
#include <string>
#include <vector>

namespace buzz {

class FrameStats {
  public:
    void Add(double updateMs, double drawMs);
    size_t Count() const { return update_.size(); }
    /// "frames N, update median/worst a/b ms, draw ..., update+draw ..."
    std::string Summary() const;

  private:
    std::vector<double> update_, draw_, total_;
};

} // namespace buzz
