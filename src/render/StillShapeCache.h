// The vertices of the world shapes that stand still, kept from one frame to the next, so
// a frame copies the backdrop's furniture, the pots, plants and flowers instead of drawing
// them again. A shape's drawing is decided by its object, kind, name, size, place (world
// matrix) and main material (by its version), and by the view; a shape is replayed only
// when every one of those is what it was when its vertices were kept, and any change to
// the view forgets every shape. Arts that move with the time alone are never kept, and a
// shape is kept only once it has stood still for a frame, so a flying drop costs no copy.
#pragma once
#include "platform/ScreenRect.h"
#include "render/DrawList.h"
#include "render/StillParts.h"
#include "render/WorldProjector.h"

#include <cstddef>
#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <unordered_map>
#include <vector>

namespace buzz {

class Material;
class ShapeRenderer;
enum class Shape;

class StillShapeCache {
  public:
    /// Starts a frame seen through `projector`.
    void Begin(const WorldProjector& projector);
    /// Appends the shape's kept vertices to the list and gives their bounds; false when
    /// the shape must be drawn (then Keep it after drawing).
    bool Replay(const ShapeRenderer& shape, const glm::mat4& toWorld, DrawList& list, ScreenRect& bounds);
    /// The still parts of a shape whose art moves with the time, valid for its place and
    /// look now; null for any other shape, or one whose place or look just changed.
    StillParts* PartsOf(const ShapeRenderer& shape, const glm::mat4& toWorld);
    /// Notes what the shape just drew: the list's vertices from `first` on.
    void Keep(const ShapeRenderer& shape, const glm::mat4& toWorld, const DrawList& list, std::size_t first,
              const ScreenRect& bounds);
    /// Forgets the shapes not drawn since Begin.
    void End();
    /// Shapes with vertices kept.
    std::size_t KeptShapes() const;

  private:
    struct Key {
        uint64_t object = 0;
        Shape kind{};
        std::string name;
        glm::vec3 size{0.0f};
        glm::mat4 toWorld{0.0f};
        const Material* material = nullptr;
        uint64_t materialVersion = 0;
    };
    struct Entry {
        Key key;
        bool moves = false; // its art moves with the time: never kept
        bool kept = false;  // `vertices` and `bounds` hold what the key draws
        uint64_t seen = 0;  // the frame it was last drawn in
        std::vector<Vertex> vertices;
        ScreenRect bounds;
        StillParts parts; // a moving art's
    };
    static bool Matches(const Key& key, const ShapeRenderer& shape, const glm::mat4& toWorld);
    static void Note(Key& key, const ShapeRenderer& shape, const glm::mat4& toWorld);

    std::unordered_map<const ShapeRenderer*, Entry> entries_;
    WorldProjector view_{nullptr, glm::vec2(0.0f)};
    uint64_t frame_ = 0;
};

} // namespace buzz
