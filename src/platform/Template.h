// What a template is: a builder function that fills a fresh root object (name,
// components, children). Kept apart so a game record can hold one without the world.
#pragma once
#include <functional>

namespace buzz {

class SceneObject;

/// Fills a fresh root object (name, components, children). Never updated or found itself.
using Template = std::function<void(SceneObject& root)>;

} // namespace buzz
