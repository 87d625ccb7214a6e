// A handle to a scene object or one of its components that reads as null once the
// object has been removed, so sequences and fields never hold a dangling pointer.
#pragma once
#include "platform/Assert.h"

#include <memory>
#include <type_traits>

namespace buzz {

class SceneObject;

template <class T> class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    /// From a live object or component (defined in SceneObject.h).
    Ref(T* target);
    Ref(T& target) : Ref(&target) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : life_(other.life_), target_(other.target_) {}

    T* Get() const { return life_.expired() ? nullptr : target_; }
    T* operator->() const {
        BUZZ_ASSERT(Get(), "a null handle was dereferenced");
        return Get();
    }
    T& operator*() const {
        BUZZ_ASSERT(Get(), "a null handle was dereferenced");
        return *Get();
    }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

  private:
    template <class U> friend class Ref;
    std::weak_ptr<void> life_;
    T* target_ = nullptr;
};

} // namespace buzz
