// Seedable random numbers with the same sequence on every platform (no std
// distributions, whose results differ between standard libraries).
#pragma once
#include <cstdint>

namespace buzz {

class Random {
  public:
    explicit Random(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed);

    /// A float in the closed range [min, max].
    float Range(float min, float max);
    /// An int in the half-open range [min, max); `min` when the range is empty.
    int Range(int min, int max);
    /// The next raw 32 bits.
    uint32_t Next();

  private:
    uint64_t state_ = 0;
};

} // namespace buzz
