// The dice of the two spas.
#pragma once

#include "engine/core/Chance.h"

/// A whole number from `min` to just below `max`. It is never negative, whatever `min` allows.
inline int getRandom(int min, int max) {
    int result;
    do {
        result = static_cast<int>(static_cast<float>(max) * engine::chance::unit48());
    } while (result < min);
    return result;
}
