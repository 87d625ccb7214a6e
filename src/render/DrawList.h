// One frame's picture as triangles in screen pixels (origin bottom-left), plus a record
// of what each scene object contributed, so tests and tools can inspect a frame without
// a graphics device. The backend draws the triangles in order, in one batch.
#pragma once
#include "platform/Color.h"
#include "platform/ScreenRect.h"
#include "render/DrawListTexts.h"

#include <glm/glm.hpp>
#include <string_view>
#include <vector>

namespace buzz {

class SceneObject;

struct Vertex {
    glm::vec2 position{0.0f}; ///< screen pixels
    glm::vec2 uv{0.0f};       ///< into the glyph atlas; shapes sample its white block
    Color color{1.0f};
};

/// Flash: the outline that stands in for a shake when the player asked for less motion.
enum class DrawKind { WorldShape, WorldText, Effect, Image, Text, Button, Shine, Flash };

/// What one object put into the frame: its kind, where (screen pixels) and how.
struct DrawItem {
    DrawKind kind = DrawKind::Image;
    const SceneObject* source = nullptr;
    ScreenRect rect;
    Color color{1.0f};
    /// The shown share of an image (1 when not filled in part).
    float fill = 1.0f;
    /// Text of a label, or the shape name / picture drawn: the list's own copy (see
    /// DrawList::Keep), or text that outlives the list.
    std::string_view text;
};

class DrawList {
  public:
    Color clearColor{0.99f, 0.93f, 0.78f, 1.0f};
    std::vector<Vertex> vertices;
    std::vector<DrawItem> items;

    DrawList() = default;
    /// A copy keeps its items' texts in blocks of its own.
    DrawList(const DrawList& other);
    DrawList& operator=(const DrawList& other);
    DrawList(DrawList&&) = default;
    DrawList& operator=(DrawList&&) = default;

    void Clear();
    /// A copy of `text` for an item, held until the next Clear.
    std::string_view Keep(std::string_view text) { return texts_.Keep(text); }
    /// Items drawn for an object, in draw order.
    std::vector<const DrawItem*> ItemsOf(const SceneObject& object) const;
    const DrawItem* FirstOf(const SceneObject& object, DrawKind kind) const;

  private:
    DrawListTexts texts_;
};

} // namespace buzz
