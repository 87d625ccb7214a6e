/*
 * Holds a sorted table of entries, each pointing by offset and length into one shared store of
 * vertices and one of text. Replay is tried first; when it returns false, the caller paints into
 * the list and hands Keep the index its vertices began at. Both mark the entry used, and EndFrame
 * drops entries left unmarked, so it has to run once per frame, after the drawing. Replaced or
 * dropped places are only tallied until they exceed half a store, when CloseUp packs both.
 */
#include "render/InterfaceDrawerMemo.h"

#include "platform/Assert.h"

#include <algorithm>
#include <cstring>

namespace buzz {
namespace {

using Part = InterfaceDrawerMemo::Part;

// Orders by object, then by part, so an object's Image entry sits just before its Text entry. The
// searches and the insertion must share this order, or lookups would miss entries.
bool Before(uint64_t object, Part part, uint64_t otherObject, Part otherPart) {
    return object != otherObject ? object < otherObject : part < otherPart;
}

} // namespace

InterfaceDrawerMemo::Inputs& InterfaceDrawerMemo::Inputs::Add(float value) {
    // Input sets hold at most 32 floats; a colour or a rectangle takes four.
    BUZZ_ASSERT(count_ < Capacity, "a painting reads more inputs than its memo holds");
    if (count_ < Capacity) values_[count_++] = value;
    return *this;
}

bool InterfaceDrawerMemo::Inputs::operator==(const Inputs& other) const {
    // Bit for bit: a zero of the other sign or a changed NaN paints again.
    return count_ == other.count_ &&
           std::memcmp(values_.data(), other.values_.data(), count_ * sizeof(float)) == 0;
}

InterfaceDrawerMemo::Entry* InterfaceDrawerMemo::Find(uint64_t object, Part part) {
    const auto at =
        std::lower_bound(entries_.begin(), entries_.end(), object,
                         [part](const Entry& e, uint64_t id) { return Before(e.object, e.part, id, part); });
    return at != entries_.end() && at->object == object && at->part == part ? &*at : nullptr;
}

bool InterfaceDrawerMemo::Replay(uint64_t object, Part part, const Inputs& inputs, std::string_view text,
                                 DrawList& list) {
    // A miss leaves the entry unmarked, so unless Keep follows, EndFrame drops it.
    Entry* entry = Find(object, part);
    if (!entry || !(entry->inputs == inputs) || TextOf(*entry) != text) return false;
    entry->used = true;
    ++replayed_;
    const auto from = store_.begin() + static_cast<std::ptrdiff_t>(entry->offset);
    list.vertices.insert(list.vertices.end(), from, from + static_cast<std::ptrdiff_t>(entry->count));
    return true;
}

void InterfaceDrawerMemo::Keep(uint64_t object, Part part, const Inputs& inputs, std::string_view text,
                               const DrawList& list, std::size_t firstVertex) {
    Entry* entry = Find(object, part);
    if (!entry) {
        const auto at =
            std::lower_bound(entries_.begin(), entries_.end(), object, [part](const Entry& e, uint64_t id) {
                return Before(e.object, e.part, id, part);
            });
        // Inserting can move the entries, so the pointer is taken from the insertion's result. It
        // lasts only until the table next changes.
        entry = &*entries_.insert(at, Entry{.object = object, .part = part});
    }
    entry->used = true;
    entry->inputs = inputs;
    if (text.size() > entry->textRoom) { // a new place at the text store's end
        unusedText_ += entry->textRoom;
        entry->textOffset = texts_.size();
        entry->textRoom = text.size();
        texts_.insert(texts_.end(), text.begin(), text.end());
    } else {
        std::copy(text.begin(), text.end(), texts_.begin() + static_cast<std::ptrdiff_t>(entry->textOffset));
    }
    entry->textLength = text.size();
    const auto from = list.vertices.begin() + static_cast<std::ptrdiff_t>(firstVertex);
    entry->count = list.vertices.size() - firstVertex;
    // A place never shrinks here: painting 40 vertices over a room of 30 adds 30 to the unused
    // tally and takes a new room of 40, and a later painting of 25 reuses that room with count 25.
    if (entry->count > entry->room) { // a new place at the store's end
        unused_ += entry->room;
        entry->offset = store_.size();
        entry->room = entry->count;
        store_.insert(store_.end(), from, list.vertices.end());
        return;
    }
    std::copy(from, list.vertices.end(), store_.begin() + static_cast<std::ptrdiff_t>(entry->offset));
}

void InterfaceDrawerMemo::EndFrame() {
    lastReplayed_ = replayed_;
    replayed_ = 0;
    // Room, not count, is tallied, since the whole place falls free. Erasing keeps the remaining
    // entries sorted for Find.
    std::erase_if(entries_, [this](const Entry& e) {
        if (!e.used) {
            unused_ += e.room;
            unusedText_ += e.textRoom;
        }
        return !e.used;
    });
    for (Entry& entry : entries_)
        entry.used = false;
    // With 1000 vertices stored, 501 unused ones trigger packing and 500 do not.
    if (unused_ > store_.size() / 2 || unusedText_ > texts_.size() / 2) CloseUp();
}

// Moves the places of `store`, each entry's (offset, room), down over the unused ones, in
// the order they lie in the store.
template <class T>
void InterfaceDrawerMemo::CloseUp(std::vector<T>& store, std::size_t Entry::*offset,
                                  std::size_t Entry::*room) {
    storeOrder_.resize(entries_.size());
    for (std::size_t i = 0; i < entries_.size(); ++i)
        storeOrder_[i] = i;
    // Going by ascending offset puts each destination at or before its source, so no painting
    // still to be moved is overwritten.
    std::sort(storeOrder_.begin(), storeOrder_.end(),
              [&](std::size_t a, std::size_t b) { return entries_[a].*offset < entries_[b].*offset; });
    std::size_t end = 0;
    for (const std::size_t i : storeOrder_) {
        Entry& entry = entries_[i];
        const auto from = store.begin() + static_cast<std::ptrdiff_t>(entry.*offset);
        // The whole room moves, spare space included, so a painting can still grow into it
        // afterwards.
        std::copy(from, from + static_cast<std::ptrdiff_t>(entry.*room),
                  store.begin() + static_cast<std::ptrdiff_t>(end));
        entry.*offset = end;
        end += entry.*room;
    }
    // Shrinking the size leaves the vector's capacity, so later appends can reuse that memory.
    store.resize(end);
}

void InterfaceDrawerMemo::CloseUp() {
    CloseUp(store_, &Entry::offset, &Entry::room);
    CloseUp(texts_, &Entry::textOffset, &Entry::textRoom);
    unused_ = 0;
    unusedText_ = 0;
}

} // namespace buzz
