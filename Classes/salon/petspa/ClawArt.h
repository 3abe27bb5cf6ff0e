// The names of a claw's pictures, for the pet spa and its close-up.
#pragma once

#include "Classes/salon/pet/PawToes.h"

/// The toe's own picture is see-through over the claw, which lies under it as a child.
enum class ClawArt { toe = 1, claw, clippedToe, clippedClaw, tip, tipBack };

inline std::string clawPicture(const PawToe& toe, ClawArt art) {
    return fmt::format("spa_zj_{0}_{0}_{1}.png", toe.claw, static_cast<int>(art));
}
