// Vectors lent out for the length of one call and kept afterwards, so work that runs every
// frame needs no fresh allocation. A hook inside the call may call again; each call takes
// a vector of its own.
#pragma once
#include <vector>

namespace buzz {

template <class T> class ScratchVectors {
  public:
    class Lease {
      public:
        explicit Lease(ScratchVectors& pool) : pool_(pool), items_(pool.Take()) {}
        ~Lease() { pool_.Give(std::move(items_)); }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        std::vector<T>& operator*() { return items_; }
        std::vector<T>* operator->() { return &items_; }

      private:
        ScratchVectors& pool_;
        std::vector<T> items_;
    };

  private:
    std::vector<T> Take() {
        if (spare_.empty()) return {};
        std::vector<T> items = std::move(spare_.back());
        spare_.pop_back();
        items.clear();
        return items;
    }
    void Give(std::vector<T> items) { spare_.push_back(std::move(items)); }

    std::vector<std::vector<T>> spare_;
};

} // namespace buzz
