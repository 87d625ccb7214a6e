// What the interface painted for each control last frame, kept with every input that
// painting read: a control that paints from the same inputs again gets its triangles
// copied from the frame before instead of worked out afresh, as most of the interface
// stands still from frame to frame. The copy is the very vertices painting gives. The
// paintings share one store, and their texts another, closed up in place now and then, so a
// painting that grows or a control that comes back takes no allocation once the stores have
// grown to the interface.
#pragma once
#include "platform/Color.h"
#include "platform/ScreenRect.h"
#include "render/DrawList.h"
#include "render/Painter.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace buzz {

class InterfaceDrawerMemo {
  public:
    /// Which of an object's paintings.
    enum class Part : uint8_t { Image, Text };

    /// The numbers a painting reads besides its text, compared bit for bit.
    class Inputs {
      public:
        Inputs& Add(float value);
        Inputs& Add(const glm::vec2& value) { return Add(value.x).Add(value.y); }
        Inputs& Add(const Color& value) { return Add(value.x).Add(value.y).Add(value.z).Add(value.w); }
        Inputs& Add(const ScreenRect& value) { return Add(value.min).Add(value.max); }
        Inputs& Add(const Similarity& value) { return Add(value.scale).Add(value.offset).Add(value.angle); }
        bool operator==(const Inputs& other) const;

      private:
        static constexpr std::size_t Capacity = 32;
        std::array<float, Capacity> values_{};
        std::size_t count_ = 0;
    };

    /// Appends what the object's part painted last frame, when it read the same inputs
    /// and text then; false when it must be painted.
    bool Replay(uint64_t object, Part part, const Inputs& inputs, std::string_view text, DrawList& list);
    /// Keeps what the part has just painted: the list's vertices from `firstVertex` on.
    void Keep(uint64_t object, Part part, const Inputs& inputs, std::string_view text, const DrawList& list,
              std::size_t firstVertex);
    /// Forgets the paintings of controls not drawn since the last call.
    void EndFrame();
    /// The paintings copied in the frame ended last.
    std::size_t Replayed() const { return lastReplayed_; }

  private:
    struct Entry {
        uint64_t object = 0;
        Part part = Part::Image;
        bool used = false;
        Inputs inputs{};
        std::size_t offset = 0;                                   // into the store
        std::size_t count = 0;                                    // vertices painted
        std::size_t room = 0;                                     // vertices its place in the store holds
        std::size_t textOffset = 0, textLength = 0, textRoom = 0; // the same in the text store
    };
    Entry* Find(uint64_t object, Part part);
    std::string_view TextOf(const Entry& entry) const {
        return {texts_.data() + entry.textOffset, entry.textLength};
    }
    /// Moves every painting and text down over the places no longer used, in store order.
    void CloseUp();
    template <class T>
    void CloseUp(std::vector<T>& store, std::size_t Entry::*offset, std::size_t Entry::*room);

    std::vector<Entry> entries_; // by object, then part
    std::vector<Vertex> store_;
    std::size_t unused_ = 0; // store vertices in no painting's place
    // The texts painted, in places kept like the paintings', so a control that comes back
    // with a long text takes no allocation either.
    std::vector<char> texts_;
    std::size_t unusedText_ = 0;
    std::vector<std::size_t> storeOrder_; // entries by offset, while closing up
    std::size_t replayed_ = 0, lastReplayed_ = 0;
};

} // namespace buzz
