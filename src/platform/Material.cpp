#include "platform/Material.h"

#include <utility>

namespace buzz {
namespace {

template <class Map, class Value> void Write(Map& map, std::string_view property, const Value& value) {
    auto it = map.find(property);
    if (it == map.end())
        map.emplace(std::string(property), value);
    else
        it->second = value;
}

template <class Map, class Value>
Value Read(const Map& map, std::string_view property, const Value& fallback) {
    auto it = map.find(property);
    return it == map.end() ? fallback : it->second;
}

} // namespace

Material::Material(std::string name, Color mainColor) : name(std::move(name)) {
    SetColor(MainColor, mainColor);
}

void Material::SetColor(std::string_view property, const Color& color) {
    Write(colors_, property, color);
    ++version_;
}

Color Material::GetColor(std::string_view property) const {
    return Read(colors_, property, Colors::White);
}

void Material::SetFloat(std::string_view property, float value) {
    Write(floats_, property, value);
    ++version_;
}

float Material::GetFloat(std::string_view property) const {
    return Read(floats_, property, 0.0f);
}

void Material::SetTextureOffset(std::string_view property, const glm::vec2& offset) {
    Write(offsets_, property, offset);
    ++version_;
}

glm::vec2 Material::GetTextureOffset(std::string_view property) const {
    return Read(offsets_, property, glm::vec2(0.0f));
}

bool Material::HasProperty(std::string_view property) const {
    return colors_.find(property) != colors_.end() || floats_.find(property) != floats_.end() ||
           offsets_.find(property) != offsets_.end();
}

} // namespace buzz
