// Draws its object as a simple shape with one or more shared materials. The renderer
// interprets `shapeName` for a Named shape (a bee, a jar) and falls back to a box.
#pragma once
#include "platform/Component.h"
#include "platform/Material.h"

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

namespace buzz {

enum class Shape { Box, Sphere, Cylinder, HexagonPrism, Capsule, Quad, Named };

class ShapeRenderer : public Component {
  public:
    /// Default Box.
    Shape shape = Shape::Box;
    /// What a Named shape is, for the renderer.
    std::string shapeName;
    /// Extent along the object's axes before its scale, world units; default 1 x 1 x 1.
    glm::vec3 size{1.0f};
    /// Materials by slot; slot 0 is the main one. Shared: writing to one changes every
    /// renderer that holds it.
    std::vector<std::shared_ptr<Material>> materials;

    /// The main material, or null.
    std::shared_ptr<Material> GetMaterial() const;
    /// The same without sharing it, for code that only reads it now.
    const Material* MainMaterial() const { return materials.empty() ? nullptr : materials.front().get(); }
    /// Replaces the main material (adds slot 0 when there is none).
    void SetMaterial(std::shared_ptr<Material> material);
};

} // namespace buzz
