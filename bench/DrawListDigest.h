// A running digest of every vertex of the draw lists a benchmark builds, bit for bit: two
// builds of the painter that print the same digest drew the same frames, so a change made
// for speed shows at once whether it moved a single vertex.
#pragma once
#include "render/DrawList.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace buzz::bench {

class DrawListDigest {
  public:
    void Add(const DrawList& list) {
        static_assert(sizeof(Vertex) == 4 * sizeof(std::uint64_t), "a vertex is four words");
        // A lane for each word of a vertex, so the lanes' multiplications overlap.
        for (const Vertex& vertex : list.vertices) {
            std::uint64_t words[4];
            std::memcpy(words, &vertex, sizeof(words));
            for (int lane = 0; lane < 4; ++lane)
                lanes_[lane] = (lanes_[lane] ^ words[lane]) * 0x100000001B3ull + (lanes_[lane] >> 29);
        }
        lanes_[0] = (lanes_[0] ^ list.vertices.size()) * 0x100000001B3ull;
    }
    std::string Text() const {
        std::uint64_t value = 0;
        for (std::uint64_t lane : lanes_)
            value = (value ^ lane) * 0x100000001B3ull + (value >> 29);
        char text[24];
        std::snprintf(text, sizeof(text), "digest=%016llx", static_cast<unsigned long long>(value));
        return text;
    }

  private:
    std::uint64_t lanes_[4] = {0xCBF29CE484222325ull, 1, 2, 3};
};

} // namespace buzz::bench
