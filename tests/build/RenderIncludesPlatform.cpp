// Compiles: the renderer may use the platform layer and its own folder. Keeps the layer
// tests honest, since a broken setup would fail every compile.
#include "platform/SceneObject.h"
#include "render/DrawList.h"
