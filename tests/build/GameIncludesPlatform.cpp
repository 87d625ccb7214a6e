// Compiles: a game folder may use the platform layer and the other game folders.
#include "apiary/HiveMechanism.h"
#include "money/CurrencyData.h"
#include "platform/SceneObject.h"
