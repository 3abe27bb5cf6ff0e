/*
 * Draws numbers from `lrand48` and `arc4random`, with a Mersenne Twister in place of the latter
 * while `seededWords` is set.
 */
#include "engine/core/Chance.h"

#include <cstdlib>
#include <ctime>
#include <random>

namespace engine::chance {
namespace {

std::optional<std::mt19937> seededWords;

}  // namespace

long next48() {
    return lrand48();
}

float unit48() {
    return static_cast<float>(next48()) * 0x1p-31f;
}

std::uint32_t nextWord() {
    return seededWords ? static_cast<std::uint32_t>((*seededWords)()) : arc4random();
}

void seedWithClock() {
    // Seeding from the clock here would undo the `srand48` of `fixSeed` and make the run
    // unrepeatable.
    if (!seededWords) srand48(std::time(nullptr));
}

void fixSeed(std::optional<std::uint32_t> seed) {
    seededWords.reset();
    if (!seed) return;
    seededWords.emplace(*seed);
    srand48(*seed);
}

}  // namespace engine::chance
