// The game's two random sources, behind one door so that a whole run can be seeded.
#pragma once

#include <cstdint>
#include <optional>

namespace engine::chance {

/// The next `lrand48`: 0 to 2^31 - 1.
long next48();

/// `next48` in single precision times 2^-31. Rounding can make it exactly 1, about once in 30 million.
float unit48();

/// The next `arc4random`, or of a seeded stand-in while a seed is fixed.
std::uint32_t nextWord();

/// Seeds `next48` with the time of day, unless a seed is fixed.
void seedWithClock();

/// Makes both sources repeatable from here on; without a seed they are left to chance again.
void fixSeed(std::optional<std::uint32_t> seed);

}  // namespace engine::chance
