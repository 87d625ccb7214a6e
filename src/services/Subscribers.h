// Those who want to hear of something (a rewarded ad earned its reward, an ad became ready
// or stopped being ready). A subscriber is known by its address; it is in the list at most
// once and stays until it removes itself. Raising calls them in the order they subscribed.
#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace buzz {

class Subscribers {
  public:
    /// Adds `subscriber`'s handler; a subscriber already in the list is not added again.
    void Add(const void* subscriber, std::function<void()> handler);
    void Remove(const void* subscriber);
    /// Calls every subscriber; one that removes itself or another meanwhile is respected.
    void Raise();
    size_t Count() const { return subscribers_.size(); }
    void Clear() { subscribers_.clear(); }

  private:
    std::vector<std::pair<const void*, std::function<void()>>> subscribers_;
};

} // namespace buzz
