// Shapes, glyphs and pictures as painted: edges stay at their shape, glyphs keep apart
// in the atlas, and pictures are found by name and fill the room they are given.
#include "render/GlyphAtlas.h"
#include "render/Painter.h"
#include "render/PictureArt.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace buzz {
namespace {

TEST(Paint, ABarWithFullyRoundEndsStaysWithinItsEdgeFringe) {
    // Its straight sides shrink to nothing, so corners repeat where the arcs meet.
    DrawList list;
    GlyphAtlas atlas;
    Painter painter(list, atlas);
    const ScreenRect bar{{100, 100}, {300, 120}};
    painter.RoundedRect(bar, 10.0f, Colors::White);
    ASSERT_FALSE(list.vertices.empty());
    for (const Vertex& v : list.vertices) {
        EXPECT_GE(v.position.x, bar.min.x - 1.01f);
        EXPECT_LE(v.position.x, bar.max.x + 1.01f);
        EXPECT_GE(v.position.y, bar.min.y - 1.01f);
        EXPECT_LE(v.position.y, bar.max.y + 1.01f);
    }
}

TEST(Paint, GlyphsLieFarApartInTheAtlas) {
    GlyphAtlas atlas;
    ASSERT_TRUE(atlas.Load(BUZZ_FONT_FILE));
    std::vector<GlyphQuad> boxes, quads;
    for (char c = '!'; c <= '~'; ++c) {
        atlas.Layout(std::string(1, c), 64.0f, quads);
        boxes.insert(boxes.end(), quads.begin(), quads.end());
    }
    // Small text samples the third mipmap level, where a texel averages 8 x 8 of these.
    const float gap = 8.0f / static_cast<float>(GlyphAtlas::Size) - 1e-6f;
    for (size_t a = 0; a < boxes.size(); ++a)
        for (size_t b = a + 1; b < boxes.size(); ++b) {
            const GlyphQuad &p = boxes[a], &q = boxes[b];
            const bool apart = p.uvMax.x + gap <= q.uvMin.x || q.uvMax.x + gap <= p.uvMin.x ||
                               p.uvMax.y + gap <= q.uvMin.y || q.uvMax.y + gap <= p.uvMin.y;
            EXPECT_TRUE(apart) << a << " " << b;
        }
}

TEST(Paint, PicturesMatchTheirNameInAnyCaseAndCardsSpanTheirRectangle) {
    DrawList list;
    GlyphAtlas atlas;
    Painter painter(list, atlas);
    EXPECT_TRUE(PictureArt::Draw("Tick", {{0, 0}, {50, 50}}, Colors::White, painter));
    EXPECT_FALSE(PictureArt::Draw("NoSuchPicture", {{0, 0}, {50, 50}}, Colors::White, painter));
    for (const char* card : {"ModeLocked", "ModeUnlocked"}) {
        list.vertices.clear();
        const ScreenRect wide{{100, 100}, {500, 180}};
        ASSERT_TRUE(PictureArt::Draw(card, wide, Colors::White, painter)) << card;
        float left = 1e9f, right = -1e9f;
        for (const Vertex& v : list.vertices) {
            left = std::min(left, v.position.x);
            right = std::max(right, v.position.x);
        }
        EXPECT_LE(left, wide.min.x + 1.0f) << card;
        EXPECT_GE(right, wide.max.x - 1.0f) << card;
    }
}

} // namespace
} // namespace buzz
