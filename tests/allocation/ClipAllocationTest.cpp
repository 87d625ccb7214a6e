// A scroll list's rows are cut at its edges every frame it shows; once the cut's own
// memory has grown to the rows' size, cutting them again takes nothing from the heap.
#include "AllocationCount.h"

#include "render/VertexClip.h"

#include <gtest/gtest.h>

#include <vector>

namespace buzz {
namespace {

TEST(ClipAllocation, CuttingRowsAgainAllocatesNothing) {
    std::vector<Vertex> rows;
    for (int row = 0; row < 40; ++row)
        for (const glm::vec2 corner : {glm::vec2(-20, 0), glm::vec2(120, 0), glm::vec2(-20, 30)})
            rows.push_back({corner + glm::vec2(0.0f, 25.0f * static_cast<float>(row)), {}, Colors::White});
    const ScreenRect list{{0, 100}, {100, 600}};
    std::vector<Vertex> frame = rows;
    ClipTriangles(frame, 0, list);
    const std::size_t drawn = frame.size();
    frame.reserve(drawn + rows.size());
    frame = rows;
    const std::uint64_t before = testing::AllocationCount();
    ClipTriangles(frame, 0, list);
    EXPECT_EQ(testing::AllocationCount() - before, 0u);
    EXPECT_EQ(frame.size(), drawn);
}

} // namespace
} // namespace buzz
