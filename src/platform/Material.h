// The look of drawn shapes, shared by reference: every renderer holding the same material
// changes with it. Properties are named colours, floats and texture offsets; a property
// never set reads as its default (white, 0, no offset).
#pragma once
#include "platform/Color.h"
#include "platform/MaterialProperties.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace buzz {

/// How a texture offset moves a picture: Repeat wraps it round, so every offset shows a
/// copy somewhere; Clamp slides the one picture, out of sight once it is moved past an edge.
enum class TextureWrap { Repeat, Clamp };

class Material {
  public:
    /// The names the renderer treats as the main colour and the main texture.
    static constexpr std::string_view MainColor = MaterialProperty::Color;
    static constexpr std::string_view MainTexture = MaterialProperty::MainTexture;

    explicit Material(std::string name = {}, Color mainColor = Colors::White);

    std::string name;
    /// Picture drawn on the surface; empty for none.
    std::string texture;
    /// Default Repeat.
    TextureWrap wrap = TextureWrap::Repeat;

    void SetColor(std::string_view property, const Color& color);
    Color GetColor(std::string_view property = MainColor) const;
    void SetFloat(std::string_view property, float value);
    float GetFloat(std::string_view property) const;
    void SetTextureOffset(std::string_view property, const glm::vec2& offset);
    glm::vec2 GetTextureOffset(std::string_view property = MainTexture) const;
    bool HasProperty(std::string_view property) const;

    const std::map<std::string, Color, std::less<>>& ColorProperties() const { return colors_; }
    const std::map<std::string, float, std::less<>>& FloatProperties() const { return floats_; }
    const std::map<std::string, glm::vec2, std::less<>>& TextureOffsets() const { return offsets_; }
    /// Grows by one with every property write, so a renderer can cache what it uploaded.
    uint64_t Version() const { return version_; }

  private:
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, glm::vec2, std::less<>> offsets_;
    uint64_t version_ = 0;
};

} // namespace buzz
