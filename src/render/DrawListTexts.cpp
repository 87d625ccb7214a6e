/*
 * Hands out text copies by advancing an offset through blocks that never grow, so earlier views
 * hold while later texts are added.
 */
#include "render/DrawListTexts.h"

#include <algorithm>
#include <cstring>

namespace buzz {

std::string_view DrawListTexts::Keep(std::string_view text) {
    if (text.empty()) return {};
    // Skips to a later block when the text does not fit: with 4090 of 4096 bytes taken, ten more
    // start the next one.
    while (block_ < blocks_.size() && used_ + text.size() > blocks_[block_].capacity) {
        ++block_;
        used_ = 0;
    }
    if (block_ >= blocks_.size()) { // past the last block (or a moved-from list's)
        block_ = blocks_.size();
        used_ = 0;
        const std::size_t capacity = std::max(BlockBytes, text.size());
        blocks_.push_back({std::make_unique<char[]>(capacity), capacity});
    }
    char* at = blocks_[block_].bytes.get() + used_;
    std::memcpy(at, text.data(), text.size());
    used_ += text.size();
    return {at, text.size()};
}

void DrawListTexts::Clear() {
    block_ = 0;
    used_ = 0;
}

} // namespace buzz
