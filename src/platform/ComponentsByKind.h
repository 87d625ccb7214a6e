// The world's components of each kind it is asked to walk often (the draw's shapes,
// buttons and canvases), each kind's list kept in the order a search over the objects
// finds them: by object, in creation order, then as added to the object. A kind's list is
// made on its first walk and kept up to date as components come and go, so a walk after
// that casts nothing and allocates nothing.
#pragma once
#include "platform/Component.h"

#include <atomic>
#include <cstddef>
#include <memory>
#include <vector>

namespace buzz {

class ComponentsByKind {
  public:
    /// The components of kind `T` among `all` (the world's, in registration order).
    template <class T> const std::vector<Component*>& Of(const std::vector<Component*>& all) {
        static const std::size_t kind = nextKind_++;
        if (kind >= lists_.size()) lists_.resize(kind + 1);
        if (!lists_[kind])
            lists_[kind] =
                Made(all, [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; });
        return lists_[kind]->members;
    }
    /// A component joined its object (the newest of that object's).
    void Added(Component& component);
    /// Drops the components `dead` picks; they are being freed.
    template <class Dead> void Drop(Dead dead) {
        for (auto& list : lists_)
            if (list) std::erase_if(list->members, dead);
    }

  private:
    struct List {
        bool (*matches)(const Component&);
        std::vector<Component*> members;
    };
    static std::unique_ptr<List> Made(const std::vector<Component*>& all, bool (*matches)(const Component&));

    static inline std::atomic<std::size_t> nextKind_{0};
    std::vector<std::unique_ptr<List>> lists_; // by kind; empty for kinds not walked yet
};

} // namespace buzz
