// Must not compile: the renderer knows platform types only, never game classes.
#include "apiary/HiveMechanism.h"
