/*
 * Bakes a font's characters into the coverage texture and lays out single lines of text from it.
 * The constructor fills the solid block, Load packs the glyphs into the rows above it, and Walk
 * turns UTF-8 into baked glyphs with an advancing pen. Layout and Measure both go through Walk, so
 * a measured width equals the laid-out one. Until a Load succeeds, both return 0.
 */
#include "render/GlyphAtlas.h"

#include "platform/Log.h"

#include <stb_truetype.h>

#include <fstream>
#include <iterator>

namespace buzz {
namespace {

constexpr int kSolidRows = 4; // bottom rows kept solid for shapes
constexpr int kGlyphGap = 8;  // texels between glyphs: a block of the third mipmap level

// Next code point of a UTF-8 text; malformed bytes come out as '?'.
uint32_t NextCodePoint(std::string_view text, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<uint8_t>(text[k]); };
    const uint8_t lead = byte(i++);
    if (lead < 0x80) return lead;
    int extra = (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
    if (extra < 0) return '?';
    // Keeps the lead byte's payload bits: five, four or three for one, two or three extra bytes.
    // For C3 A9, 0xC3 gives 3, and 3 * 64 + 0x29 is 0xE9.
    uint32_t code = lead & (0x3F >> extra);
    for (; extra > 0; --extra) {
        // The unfitting byte is not consumed, so it is read afresh as the next character's lead.
        if (i >= text.size() || (byte(i) & 0xC0) != 0x80) return '?';
        code = (code << 6) | (byte(i++) & 0x3F);
    }
    return code;
}

} // namespace

GlyphAtlas::GlyphAtlas() : pixels_(static_cast<size_t>(Size) * Size, 0) {
    for (int y = Size - kSolidRows; y < Size; ++y)
        for (int x = 0; x < kSolidRows; ++x)
            pixels_[static_cast<size_t>(y) * Size + x] = 255;
    // The middle of the 4 by 4 block, texel (2, 1022), with solid texels on every side for
    // filtering to blend.
    solidUv_ = glm::vec2(kSolidRows * 0.5f, Size - kSolidRows * 0.5f) / static_cast<float>(Size);
}

bool GlyphAtlas::Load(const std::filesystem::path& fontFile) {
    std::ifstream in(fontFile, std::ios::binary);
    const std::vector<unsigned char> font((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    if (font.empty()) {
        Log::Error("GlyphAtlas: cannot read font " + fontFile.string());
        return false;
    }
    std::vector<stbtt_packedchar> chars(CharCount);
    const int rows = Size - kSolidRows;
    // Small text reads from the atlas's smaller mipmap levels, where each texel averages
    // a block of the full one; a wide gap keeps a neighbour's strokes out of those blocks
    // (a tight one showed as a stray dash under "/").
    stbtt_pack_context pack;
    // The packer is given 1020 rows only, which keeps the solid block out of its reach.
    bool packed = stbtt_PackBegin(&pack, pixels_.data(), Size, rows, Size, kGlyphGap, nullptr) != 0;
    if (packed) {
        packed =
            stbtt_PackFontRange(&pack, font.data(), 0, BakeHeight, FirstChar, CharCount, chars.data()) != 0;
        stbtt_PackEnd(&pack);
    }
    if (!packed) {
        Log::Error("GlyphAtlas: the font does not fit the atlas");
        return false;
    }
    baked_.clear();
    for (const stbtt_packedchar& c : chars)
        baked_.push_back({c.x0, c.y0, c.x1, c.y1, c.xoff, c.yoff, c.xadvance});
    const Baked& capital = baked_['H' - FirstChar];
    // The offset from the baseline to a glyph's top is negative upwards, hence the sign: -48 at a
    // bake height of 64 gives 0.75.
    capShare_ = -capital.yoff / BakeHeight;
    loaded_ = true;
    return true;
}

template <class Glyph> float GlyphAtlas::Walk(std::string_view utf8, float height, Glyph&& glyph) const {
    const float scale = height / BakeHeight;
    float pen = 0.0f;
    for (size_t i = 0; i < utf8.size();) {
        const uint32_t code = NextCodePoint(utf8, i);
        if (!loaded_ || code < FirstChar || code >= static_cast<uint32_t>(FirstChar + CharCount)) continue;
        const Baked& b = baked_[code - FirstChar];
        glyph(b, pen, scale);
        pen += b.xadvance * scale;
    }
    return pen;
}

float GlyphAtlas::Layout(std::string_view utf8, float height, std::vector<GlyphQuad>& quads) const {
    quads.clear();
    return Walk(utf8, height, [&](const Baked& b, float pen, float scale) {
        // A space has no pixels: it adds no quad, yet Walk still advances the pen past it.
        if (b.x1 <= b.x0) return;
        GlyphQuad q;
        // Baked offsets run down from the baseline and quads run up. With an offset of -40, a
        // height of 50 and scale 0.5, the quad spans -5 to 20.
        q.min = glm::vec2(pen + b.xoff * scale, -(b.yoff + static_cast<float>(b.y1 - b.y0)) * scale);
        q.max = glm::vec2(q.min.x + static_cast<float>(b.x1 - b.x0) * scale, -b.yoff * scale);
        q.uvMin = glm::vec2(b.x0, b.y0) / static_cast<float>(Size);
        q.uvMax = glm::vec2(b.x1, b.y1) / static_cast<float>(Size);
        quads.push_back(q);
    });
}

float GlyphAtlas::Measure(std::string_view utf8, float height) const {
    return Walk(utf8, height, [](const Baked&, float, float) {});
}

} // namespace buzz
