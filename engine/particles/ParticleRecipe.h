// What a particle file says: how many particles are born, where they go and how they change.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <glm/vec4.hpp>

#include "engine/core/Geometry.h"

namespace engine {

/// Each particle gets its own value within `middle` plus or minus `spread`.
template <class T>
struct Varied {
    T middle{};
    T spread{};
};

/// Lengths in points, times in seconds, the angle counter-clockwise from the x axis.
struct ParticleRecipe {
    /// Nothing when the file is missing or damaged, which is logged.
    static std::optional<ParticleRecipe> load(std::string_view plist);

    std::string image;
    bool additive = false;
    std::size_t capacity = 0;
    float duration = 0;  ///< of the emitting; negative for ever
    float rate = 0;      ///< births a second
    Point area{};        ///< half the size of the birth place
    Point gravity{};
    Varied<float> life, angle, speed, radialAcceleration, tangentialAcceleration;
    Varied<float> startSize, endSize, startSpin, endSpin;
    Varied<glm::vec4> startColor, endColor;
};

}  // namespace engine
