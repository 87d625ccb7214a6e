// Must not compile: the platform layer knows nothing of the game.
#include "money/CurrencyData.h"
