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
        for (const Vertex& vertex : list.vertices) {
            std::uint64_t words[4];
            std::memcpy(words, &vertex, sizeof(words));
            for (std::uint64_t word : words)
                value_ = (value_ ^ word) * 0x100000001B3ull + (value_ >> 29);
        }
        value_ = (value_ ^ list.vertices.size()) * 0x100000001B3ull;
    }
    std::string Text() const {
        char text[24];
        std::snprintf(text, sizeof(text), "digest=%016llx", static_cast<unsigned long long>(value_));
        return text;
    }

  private:
    std::uint64_t value_ = 0xCBF29CE484222325ull;
};

} // namespace buzz::bench
