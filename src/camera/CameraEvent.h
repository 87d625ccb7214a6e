// An event of a camera controller that listeners may join and leave: each added listener
// gets an id to remove it by, and runs, in the order added, at every announcement.
#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace buzz {

template <class... Args> class CameraEvent {
  public:
    int Add(std::function<void(Args...)> listener) {
        listeners_.emplace_back(++lastId_, std::move(listener));
        return lastId_;
    }
    void Remove(int id) {
        std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
    }
    bool Empty() const { return listeners_.empty(); }
    void Announce(Args... args) const {
        for (const auto& [id, listener] : listeners_)
            listener(args...);
    }

  private:
    std::vector<std::pair<int, std::function<void(Args...)>>> listeners_;
    int lastId_ = 0;
};

} // namespace buzz
