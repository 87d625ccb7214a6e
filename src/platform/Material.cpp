/*
 * Keeps a material's colours, floats and texture offsets in three short lists of id and value, and
 * takes a new version number when one of them changes. Setters go through Write and call Touch
 * only if it reports a change; getters go through Find and fall back to a default. Of the
 * overloads that take a name, the setters intern it while the readers only look it up, so reading
 * never registers a new name.
 */
#include "platform/Material.h"

#include <atomic>
#include <utility>

namespace buzz {
namespace {

// Versions come from one counter for every material, so a new material (even one made
// where a freed one was) never repeats a version an old one had.
std::atomic<uint64_t> lastVersion{0};

} // namespace

// Searches in order and keeps at most one slot per id. The first write of a property counts as a
// change even when it equals the default, since HasProperty then answers differently.
template <class T> bool Material::Write(std::vector<Slot<T>>& slots, MaterialPropertyId id, const T& value) {
    for (Slot<T>& slot : slots)
        if (slot.id == id) {
            if (slot.value == value) return false;
            slot.value = value;
            return true;
        }
    slots.push_back({id, value});
    return true;
}

// The pointer leads into the vector, so it holds only until a slot is next added.
template <class T> const T* Material::Find(const std::vector<Slot<T>>& slots, MaterialPropertyId id) {
    for (const Slot<T>& slot : slots)
        if (slot.id == id) return &slot.value;
    return nullptr;
}

// Ids are unique within a list and each has its own name, so emplace drops nothing; the map puts
// the result in name order.
template <class T> std::map<std::string, T, std::less<>> Material::Named(const std::vector<Slot<T>>& slots) {
    std::map<std::string, T, std::less<>> named;
    for (const Slot<T>& slot : slots)
        named.emplace(std::string(MaterialProperty::NameOf(slot.id)), slot.value);
    return named;
}

Material::Material(std::string name, Color mainColor) : name(std::move(name)) {
    // Going through the setter stores the main colour even when it is white, and gives a new
    // material a version above 0.
    SetColor(MainColorId, mainColor);
}

void Material::Touch() {
    // fetch_add returns the value before the addition, so a counter at 7 yields version 8. Relaxed
    // order is enough because only uniqueness matters; no other data is passed between threads
    // through the counter.
    version_ = lastVersion.fetch_add(1, std::memory_order_relaxed) + 1;
}

void Material::SetColor(MaterialPropertyId property, const Color& color) {
    if (Write(colors_, property, color)) Touch();
}

Color Material::GetColor(MaterialPropertyId property) const {
    // A missing colour and a stored white read the same here; HasProperty tells them apart.
    const Color* color = Find(colors_, property);
    return color ? *color : Colors::White;
}

void Material::SetFloat(MaterialPropertyId property, float value) {
    if (Write(floats_, property, value)) Touch();
}

float Material::GetFloat(MaterialPropertyId property) const {
    const float* value = Find(floats_, property);
    return value ? *value : 0.0f;
}

void Material::SetTextureOffset(MaterialPropertyId property, const glm::vec2& offset) {
    if (Write(offsets_, property, offset)) Touch();
}

glm::vec2 Material::GetTextureOffset(MaterialPropertyId property) const {
    const glm::vec2* offset = Find(offsets_, property);
    return offset ? *offset : glm::vec2(0.0f);
}

bool Material::HasProperty(MaterialPropertyId property) const {
    // The lists are separate, so one id may hold a colour, a float and an offset at once.
    return Find(colors_, property) || Find(floats_, property) || Find(offsets_, property);
}

void Material::SetColor(std::string_view property, const Color& color) {
    SetColor(MaterialProperty::Intern(property), color);
}

Color Material::GetColor(std::string_view property) const {
    const auto id = MaterialProperty::Lookup(property);
    return id ? GetColor(*id) : Colors::White;
}

void Material::SetFloat(std::string_view property, float value) {
    SetFloat(MaterialProperty::Intern(property), value);
}

float Material::GetFloat(std::string_view property) const {
    const auto id = MaterialProperty::Lookup(property);
    return id ? GetFloat(*id) : 0.0f;
}

void Material::SetTextureOffset(std::string_view property, const glm::vec2& offset) {
    SetTextureOffset(MaterialProperty::Intern(property), offset);
}

glm::vec2 Material::GetTextureOffset(std::string_view property) const {
    const auto id = MaterialProperty::Lookup(property);
    return id ? GetTextureOffset(*id) : glm::vec2(0.0f);
}

bool Material::HasProperty(std::string_view property) const {
    const auto id = MaterialProperty::Lookup(property);
    return id && HasProperty(*id);
}

std::map<std::string, Color, std::less<>> Material::ColorProperties() const {
    return Named(colors_);
}

std::map<std::string, float, std::less<>> Material::FloatProperties() const {
    return Named(floats_);
}

std::map<std::string, glm::vec2, std::less<>> Material::TextureOffsets() const {
    return Named(offsets_);
}

} // namespace buzz
