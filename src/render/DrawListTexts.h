// The texts of a draw list's items, copied into blocks the list keeps: a text stays where
// it was put until the list is cleared, and a cleared list fills the same blocks again, so
// a frame's labels and names cost no allocation once the blocks hold a frame's worth.
#pragma once
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace buzz {

class DrawListTexts {
  public:
    /// A copy of `text` that stays until the next Clear.
    std::string_view Keep(std::string_view text);
    /// Forgets every text, keeping the blocks for the next frame's.
    void Clear();

  private:
    struct Block {
        std::unique_ptr<char[]> bytes;
        std::size_t capacity = 0;
    };
    /// Bytes a block holds, unless one text needs more.
    static constexpr std::size_t BlockBytes = 4096;

    std::vector<Block> blocks_;
    std::size_t block_ = 0; // the block being filled
    std::size_t used_ = 0;  // bytes of it taken
};

} // namespace buzz
