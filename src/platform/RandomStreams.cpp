#include "platform/RandomStreams.h"

namespace buzz {

uint64_t RandomStreams::StreamSeed(uint64_t seed, std::string_view name) {
    // FNV-1a of the name, then the splitmix64 finaliser over it and the seed: streams of
    // neighbouring seeds or similar names share no obvious pattern.
    uint64_t hash = 0xCBF29CE484222325ull;
    for (char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001B3ull;
    }
    uint64_t z = seed ^ hash;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

Random& RandomStreams::Stream(std::string_view name) {
    auto found = streams_.find(name);
    if (found == streams_.end())
        found = streams_.emplace(std::string(name), Random(StreamSeed(seed_, name))).first;
    return found->second;
}

} // namespace buzz
