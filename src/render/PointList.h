// A few screen or art points held in place (no heap), for the outlines arts build and
// hand to the painter; the longest outline an art makes fits with room to spare.
#pragma once
#include "platform/Assert.h"

#include <array>
#include <cstddef>
#include <glm/glm.hpp>
#include <initializer_list>
#include <span>

namespace buzz {

class PointList {
  public:
    static constexpr std::size_t Capacity = 32;

    PointList() = default;
    PointList(std::initializer_list<glm::vec2> points) {
        for (const glm::vec2& p : points)
            push_back(p);
    }

    void push_back(const glm::vec2& p) {
        BUZZ_ASSERT(size_ < Capacity, "an outline longer than a point list holds");
        if (size_ < Capacity) points_[size_++] = p;
    }
    std::size_t size() const { return size_; }
    glm::vec2& operator[](std::size_t i) { return points_[i]; }
    const glm::vec2& operator[](std::size_t i) const { return points_[i]; }
    glm::vec2* begin() { return points_.data(); }
    glm::vec2* end() { return points_.data() + size_; }
    const glm::vec2* begin() const { return points_.data(); }
    const glm::vec2* end() const { return points_.data() + size_; }
    operator std::span<const glm::vec2>() const { return {points_.data(), size_}; }

  private:
    std::array<glm::vec2, Capacity> points_{};
    std::size_t size_ = 0;
};

} // namespace buzz
