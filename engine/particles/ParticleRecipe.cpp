/*
 * Reads a particle file into a recipe and fills the gaps with defaults. Some defaults come from
 * values read earlier, so the order of the reads in `load` matters. A varied value comes from two
 * keys, its own name for the middle and the same name with "Spread" added.
 */
#include "engine/particles/ParticleRecipe.h"

#include <algorithm>

#include "engine/storage/Plist.h"

namespace engine {
namespace {

constexpr float kMostParticles = 4000;

Varied<float> varied(const Plist& file, const std::string& key, float absent = 0) {
    return {file[key].number(absent), file[key + "Spread"].number()};
}

glm::vec4 color(const Plist& list, float absent) {
    return {list.at(0).number(absent), list.at(1).number(absent), list.at(2).number(absent),
            list.at(3).number(absent)};
}

// Without entries the middle is opaque white and the spread is zero, so the picture keeps its own
// colours.
Varied<glm::vec4> variedColor(const Plist& file, const std::string& key) {
    return {color(file[key], 1), color(file[key + "Spread"], 0)};
}

Point point(const Plist& list) {
    return {list.at(0).number(), list.at(1).number()};
}

}  // namespace

std::optional<ParticleRecipe> ParticleRecipe::load(std::string_view plist) {
    const auto loaded = Plist::load(plist);
    if (!loaded) return std::nullopt;
    const Plist& file = *loaded;

    ParticleRecipe recipe;
    // Clamped while still a float, since casting a negative one to an unsigned type is undefined.
    const float capacity = std::clamp(file["capacity"].number(), 0.0f, kMostParticles);
    recipe.image = file["image"].text();
    recipe.additive = file["additive"].flag();
    recipe.capacity = static_cast<std::size_t>(capacity);
    recipe.duration = file["duration"].number(-1);
    recipe.life = varied(file, "life", 1);
    // By default births just keep the emitter full: capacity 200 and life 4 give 50 a second. The
    // floor of 0.01 prevents a division by zero.
    recipe.rate = file["rate"].number(capacity / std::max(recipe.life.middle, 0.01f));
    recipe.area = point(file["area"]);
    recipe.gravity = point(file["gravity"]);
    recipe.angle = varied(file, "angle");
    recipe.speed = varied(file, "speed");
    recipe.radialAcceleration = varied(file, "radialAcceleration");
    recipe.tangentialAcceleration = varied(file, "tangentialAcceleration");
    recipe.startSize = varied(file, "startSize");
    // Needs `startSize` first: without an end size, particles keep the middle start size.
    recipe.endSize = varied(file, "endSize", recipe.startSize.middle);
    recipe.startSpin = varied(file, "startSpin");
    recipe.endSpin = varied(file, "endSpin");
    recipe.startColor = variedColor(file, "startColor");
    recipe.endColor = variedColor(file, "endColor");
    return recipe;
}

}  // namespace engine
