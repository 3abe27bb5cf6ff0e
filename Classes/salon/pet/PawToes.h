// The toes of each kind of pet, from left to right, for the pet spa and the paw ornaments. The right half of
// a paw shows the claws of the left half, mirrored.
#pragma once

#include <array>
#include <span>

#include "Classes/salon/pet/ToePose.h"

struct PawToe {
    char claw;  ///< names its pictures: 'a' is an outer claw, 'b' an inner one, 'c' the bear's middle one
    ToePose pose;
};

inline constexpr float kPawToeScale = 0.33333f;
/// Its size is the `nailSize` with which all paw toes are posed.
inline constexpr const char* kReferenceClaw = "szj_zj_a_a_3.png";

inline std::span<const PawToe> pawToes(int petKind) {
    constexpr int kBear = 2;
    static constexpr std::array<PawToe, 4> kFourToes{{
        {'a', {{73, 513}, -12, {0.14f, 0.41f}}},
        {'b', {{174, 654}, -13, {0.30f, 0.52f}}},
        {'b', {{382, 654}, 13, {0.62f, 0.56f}, true}},
        {'a', {{483, 513}, 12, {0.80f, 0.41f}, true}},
    }};
    static constexpr std::array<PawToe, 5> kBearToes{{
        {'a', {{35, 463}, -30, {0.11f, 0.32f}}},
        {'b', {{138, 612}, -15, {0.30f, 0.50f}}},
        {'c', {{278, 671}, 0, {0.46f, 0.55f}}},
        {'b', {{423, 612}, 15, {0.64f, 0.45f}, true}},
        {'a', {{525, 464}, 30, {0.87f, 0.36f}, true}},
    }};
    if (petKind == kBear) return kBearToes;
    return kFourToes;
}
