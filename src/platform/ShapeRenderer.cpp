/*
 * Reads and replaces the material in slot 0, leaving other slots alone; an empty list means no
 * main material.
 */
#include "platform/ShapeRenderer.h"

#include <utility>

namespace buzz {

std::shared_ptr<Material> ShapeRenderer::GetMaterial() const {
    return materials.empty() ? nullptr : materials.front();
}

void ShapeRenderer::SetMaterial(std::shared_ptr<Material> material) {
    if (materials.empty())
        materials.push_back(std::move(material));
    else
        materials.front() = std::move(material);
}

} // namespace buzz
