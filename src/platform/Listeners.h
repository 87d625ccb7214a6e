// Callbacks that an owner announces to without knowing who listens: the scene adds them
// when it wires its pieces, and they run in the order they were added.
#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace buzz {

class Listeners {
  public:
    void Add(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    void Announce() const {
        for (const auto& listener : listeners_)
            listener();
    }

  private:
    std::vector<std::function<void()>> listeners_;
};

} // namespace buzz
