// The look of drawn shapes, shared by reference: every renderer holding the same material
// changes with it. Properties are named colours, floats and texture offsets; a property
// never set reads as its default (white, 0, no offset). Code that runs every frame names
// a property by its MaterialPropertyId; the name forms are for set-up code and tools.
#pragma once
#include "platform/Color.h"
#include "platform/MaterialPropertyId.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace buzz {

/// How a texture offset moves a picture: Repeat wraps it round, so every offset shows a
/// copy somewhere; Clamp slides the one picture, out of sight once it is moved past an edge.
enum class TextureWrap { Repeat, Clamp };

class Material {
  public:
    /// The names the renderer treats as the main colour and the main texture.
    static constexpr std::string_view MainColor = MaterialProperty::Color;
    static constexpr std::string_view MainTexture = MaterialProperty::MainTexture;
    static constexpr MaterialPropertyId MainColorId = MaterialProperty::IdOf(MainColor);
    static constexpr MaterialPropertyId MainTextureId = MaterialProperty::IdOf(MainTexture);

    explicit Material(std::string name = {}, Color mainColor = Colors::White);

    std::string name;
    /// Picture drawn on the surface; empty for none.
    std::string texture;
    /// Default Repeat.
    TextureWrap wrap = TextureWrap::Repeat;

    void SetColor(MaterialPropertyId property, const Color& color);
    Color GetColor(MaterialPropertyId property = MainColorId) const;
    void SetFloat(MaterialPropertyId property, float value);
    float GetFloat(MaterialPropertyId property) const;
    void SetTextureOffset(MaterialPropertyId property, const glm::vec2& offset);
    glm::vec2 GetTextureOffset(MaterialPropertyId property = MainTextureId) const;
    bool HasProperty(MaterialPropertyId property) const;

    void SetColor(std::string_view property, const Color& color);
    Color GetColor(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    float GetFloat(std::string_view property) const;
    void SetTextureOffset(std::string_view property, const glm::vec2& offset);
    glm::vec2 GetTextureOffset(std::string_view property) const;
    bool HasProperty(std::string_view property) const;

    /// Every property set, by name.
    std::map<std::string, Color, std::less<>> ColorProperties() const;
    std::map<std::string, float, std::less<>> FloatProperties() const;
    std::map<std::string, glm::vec2, std::less<>> TextureOffsets() const;
    /// Changes with every write that changes a property (a write of the value it holds
    /// leaves it), and no two materials ever share one, so a renderer can tell by it alone
    /// whether what it drew from a material still holds.
    uint64_t Version() const { return version_; }

  private:
    template <class T> struct Slot {
        MaterialPropertyId id;
        T value;
    };
    template <class T> static bool Write(std::vector<Slot<T>>& slots, MaterialPropertyId id, const T& value);
    template <class T> static const T* Find(const std::vector<Slot<T>>& slots, MaterialPropertyId id);
    template <class T> static std::map<std::string, T, std::less<>> Named(const std::vector<Slot<T>>& slots);
    void Touch();

    std::vector<Slot<Color>> colors_;
    std::vector<Slot<float>> floats_;
    std::vector<Slot<glm::vec2>> offsets_;
    uint64_t version_ = 0;
};

} // namespace buzz
