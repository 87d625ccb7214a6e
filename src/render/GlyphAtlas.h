// The font baked once into a single-channel atlas (coverage per pixel) with a solid
// block that shapes sample, so text and shapes share one texture and one batch.
// Pure CPU work: the graphics backend uploads Pixels().
#pragma once
#include <glm/glm.hpp>

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace buzz {

struct GlyphQuad {
    glm::vec2 min{0.0f}, max{0.0f};     ///< pixels, y up, relative to the pen on the baseline
    glm::vec2 uvMin{0.0f}, uvMax{0.0f}; ///< uvMin is the top-left texel
};

class GlyphAtlas {
  public:
    /// Atlas side, texels (a power of two so the backend can build mipmaps).
    static constexpr int Size = 1024;
    /// Glyph height the font is baked at, pixels.
    static constexpr float BakeHeight = 64.0f;

    GlyphAtlas();
    /// Bakes the font file; false (and an atlas with only the solid block) on failure.
    bool Load(const std::filesystem::path& fontFile);
    bool Loaded() const { return loaded_; }

    const std::vector<uint8_t>& Pixels() const { return pixels_; }
    /// A texel inside the solid block.
    glm::vec2 SolidUv() const { return solidUv_; }

    /// Replaces `quads` with those of a single line of text at `height` pixels, pen starting
    /// at 0, and returns the line's width. Characters the font lacks are skipped.
    float Layout(std::string_view utf8, float height, std::vector<GlyphQuad>& quads) const;
    /// Width of one line at `height` pixels.
    float Measure(std::string_view utf8, float height) const;
    /// Height above the baseline of capitals, as a share of the glyph height.
    float CapShare() const { return capShare_; }

  private:
    struct Baked {
        uint16_t x0, y0, x1, y1;
        float xoff, yoff, xadvance;
    };
    /// Calls `glyph(baked, pen, scale)` for each character the font has; returns the width.
    template <class Glyph> float Walk(std::string_view utf8, float height, Glyph&& glyph) const;
    static constexpr int FirstChar = 32;
    static constexpr int CharCount = 224; // printable ASCII and Latin-1 (×, ·, é ...)
    std::vector<uint8_t> pixels_;
    std::vector<Baked> baked_;
    glm::vec2 solidUv_{0.0f};
    float capShare_ = 0.7f;
    bool loaded_ = false;
};

} // namespace buzz
