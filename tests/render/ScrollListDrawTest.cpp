// A scroll list as drawn: its rows are cut at its edges, rows out of sight draw nothing,
// what lies outside the list is left whole, and a bar at its side shows where it is.
#include "DrawnUi.h"
#include "platform/ScrollList.h"
#include "platform/TextLabel.h"
#include "render/VertexClip.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace buzz::testing {
namespace {

// Checks clipping at two levels. Single triangles go through ClipTriangles, with Area adding up
// what is left of them. Whole scroll lists are then laid out for one frame and drawn, and the
// tests read the rectangles of the items and the raw vertices. Y grows upwards here, so a list's
// first row lies at its highest edge.
float Area(const std::vector<Vertex>& v) {
    float area = 0.0f;
    for (size_t i = 0; i + 2 < v.size(); i += 3) {
        const glm::vec2 a = v[i + 1].position - v[i].position, b = v[i + 2].position - v[i].position;
        // Half the cross product of two sides. The absolute value lets triangles of either winding
        // add up instead of cancelling.
        area += std::abs(a.x * b.y - a.y * b.x) * 0.5f;
    }
    return area;
}

TEST(VertexClip, KeepsThePartOfEachTriangleInsideAndCarriesItsColoursAlong) {
    const ScreenRect clip{{0, 0}, {10, 10}};
    struct Case {
        const char* what;
        std::vector<glm::vec2> triangle;
        float area;
    };
    // The third triangle has area 32 and loses the corner beyond x = 10, with sides of 4 and area
    // 8, which leaves 24. The last one covers the whole square, touching its corner (10,10) with
    // its long side.
    for (const Case& c : std::vector<Case>{
             {"inside", {{1, 1}, {9, 1}, {1, 9}}, 32.0f},
             {"outside", {{11, 1}, {19, 1}, {11, 9}}, 0.0f},
             {"across the right edge", {{6, 0}, {14, 0}, {6, 8}}, 24.0f},
             {"over every edge", {{-10, -10}, {30, -10}, {-10, 30}}, 100.0f},
         }) {
        SCOPED_TRACE(c.what);
        std::vector<Vertex> vertices = {{{50, 50}, {}, Colors::Red}}; // before `first`: left alone
        for (const glm::vec2& p : c.triangle)
            vertices.push_back({p, p / 20.0f, Color(p.x / 20.0f, 0, 0, 1)});
        ClipTriangles(vertices, 1, clip);
        EXPECT_EQ(vertices.front().position, glm::vec2(50, 50));
        const std::vector<Vertex> kept(vertices.begin() + 1, vertices.end());
        EXPECT_NEAR(Area(kept), c.area, 1e-3f);
        for (const Vertex& v : kept) {
            EXPECT_TRUE(clip.Contains(v.position)) << v.position.x << " " << v.position.y;
            // Texture point and colour follow the position, as they did on the whole triangle.
            EXPECT_NEAR(v.uv.x, v.position.x / 20.0f, 1e-5f);
            EXPECT_NEAR(v.color.x, v.position.x / 20.0f, 1e-5f);
        }
    }
}

TEST(ScrollListDraw, RowsAreCutAtTheListsEdgesAndOthersLeftWhole) {
    DrawnUi ui;
    ASSERT_TRUE(ui.atlas.Load(BUZZ_FONT_FILE));
    SceneObject& view = ui.Control("List", {100, 900}, {600, 600}); // 900..1500
    view.Add<ScrollList>().spacing = 40.0f;
    std::vector<SceneObject*> rows;
    // Each row starts 150 + 40 = 190 below the one before: row i spans 1350 - 190i to 1500 - 190i.
    // The rows are made 300 wide but drawn at the list's width, 100 to 700.
    for (int i = 0; i < 6; ++i) {
        rows.push_back(&ui.Panel("Row" + std::to_string(i), {0, 0}, {300, 150}, &view));
        SceneObject& caption = ui.Control("Caption", {0, 0}, {300, 150}, rows.back());
        // The caption fills its row, so text has to be cut or left out along with the row's panel.
        caption.Get<UiRect>()->Stretch({0, 0}, {1, 1});
        caption.Add<TextLabel>().text = "ROW";
    }
    SceneObject& title = ui.Panel("Title", {100, 1600}, {600, 200});
    ui.Frames(1);
    const DrawList& list = ui.Draw();
    // Row 3 spans 780..930: its top 30 pixels show; row 4 and 5 lie wholly below.
    EXPECT_EQ(list.FirstOf(*rows[3], DrawKind::Image)->rect, (ScreenRect{{100, 900}, {700, 930}}));
    EXPECT_EQ(list.FirstOf(*rows[0], DrawKind::Image)->rect, (ScreenRect{{100, 1350}, {700, 1500}}));
    // Row 4's caption is checked as well, since a child could be drawn although its parent is not.
    for (SceneObject* gone : {rows[4], rows[5], &rows[4]->transform.Children()[0]->Object()})
        EXPECT_TRUE(list.ItemsOf(*gone).empty()) << gone->Path();
    EXPECT_EQ(list.FirstOf(title, DrawKind::Image)->rect, (ScreenRect{{100, 1600}, {700, 1800}}));
    // The items' rectangles alone don't prove the cut, so the vertices themselves are searched,
    // glyphs included.
    float lowest = 1e9f, highest = 0.0f;
    for (const Vertex& v : list.vertices) {
        lowest = std::min(lowest, v.position.y);
        highest = std::max(highest, v.position.y);
    }
    EXPECT_GE(lowest, 900.0f - 1e-3f) << "nothing is drawn below the list";
    EXPECT_GT(highest, 1790.0f) << "the title outside it is drawn whole";
}

TEST(ScrollListDraw, ABarAtTheSideShowsHowMuchIsInViewAndHowFarItIsScrolled) {
    struct Case {
        int rows;
        float share; // of the way to the end
        bool bar;
    };
    // Three rows take 3 x 150 + 2 x 40 = 530, less than the list's 600, so there is nothing to
    // scroll and no bar.
    for (const Case& c :
         std::vector<Case>{{6, 0.0f, true}, {6, 0.5f, true}, {6, 1.0f, true}, {3, 0.0f, false}}) {
        SCOPED_TRACE(::testing::Message() << c.rows << " rows at " << c.share);
        DrawnUi ui;
        SceneObject& view = ui.Control("List", {100, 900}, {600, 600}); // 900..1500
        ScrollList& scroll = view.Add<ScrollList>();
        scroll.spacing = 40.0f;
        for (int i = 0; i < c.rows; ++i) // six: 1100 tall, 500 past the list
            ui.Panel("Row" + std::to_string(i), {0, 0}, {300, 150}, &view);
        ui.Frames(1);
        scroll.ScrollBy(scroll.MaxOffset() * c.share);
        // The rows' images belong to the rows, so an image drawn for the list object itself is the
        // bar.
        const DrawItem* bar = ui.Draw().FirstOf(view, DrawKind::Image);
        ASSERT_EQ(bar != nullptr, c.bar);
        if (!bar) continue;
        // The bar is to the list as the list is to its content: 600 x 600 / 1100, about 327.3.
        EXPECT_NEAR(bar->rect.Size().y, 600.0f * 600.0f / 1100.0f, 0.01f);
        // The bar has about 272.7 to travel. Its top is at 1500 at the start and about 1363.6
        // halfway, and at the end its foot reaches 900.
        EXPECT_NEAR(bar->rect.max.y, 1500.0f - (600.0f - bar->rect.Size().y) * c.share, 0.01f);
        EXPECT_GT(bar->rect.min.x, 600.0f);
        EXPECT_LE(bar->rect.max.x, 700.0f);
    }
}

} // namespace
} // namespace buzz::testing
