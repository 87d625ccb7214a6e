// The cut at a scroll list's edges is the plain cut to the bit: a seeded crowd of
// triangles inside, outside, across one edge or over all of them, slivers and points
// among them, cut at wide, narrow and empty rectangles.
#include "PlainClip.h"
#include "SameDrawList.h"

#include "render/VertexClip.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace buzz::testing {
namespace {

TEST(VertexClip, CutsEveryTriangleAsThePlainCutDoes) {
    std::mt19937 random(24122026);
    std::uniform_real_distribution<float> place(-60.0f, 160.0f), share(0.0f, 1.0f);
    const ScreenRect clips[] = {{{0, 0}, {100, 100}}, {{20, -5}, {24, 200}}, {{50, 50}, {50, 50}}};
    for (const ScreenRect& clip : clips) {
        DrawList cut, plain;
        cut.vertices.push_back({{7, 7}, {}, Colors::Red});
        for (int i = 0; i < 3000; ++i) {
            const glm::vec2 a(place(random), place(random));
            const int kind = i % 4;
            for (int corner = 0; corner < 3; ++corner) {
                // Every fourth a sliver (corners on a line) and every fourth a point.
                const glm::vec2 p = kind == 0   ? glm::vec2(place(random), place(random))
                                    : kind == 1 ? a + glm::vec2(share(random), share(random)) * 30.0f
                                    : kind == 2 ? a + glm::vec2(1.0f, 0.5f) * (share(random) * 80.0f)
                                                : a;
                cut.vertices.push_back({p,
                                        {share(random), share(random)},
                                        Color(share(random), share(random), share(random), 1)});
            }
        }
        plain.vertices = cut.vertices;
        ClipTriangles(cut.vertices, 1, clip);
        PlainClipTriangles(plain.vertices, 1, clip);
        EXPECT_TRUE(SameDrawList(cut, plain)) << "clipped at " << clip.min.x << ", " << clip.min.y;
    }
}

} // namespace
} // namespace buzz::testing
