// Where the mini-games' tests begin. The ways through a game, and its bot, are in support/bots.
#pragma once

#include "tests/support/bots/Bots.h"

/// Free play is reached from the title; play for a key from the map's prompt.
inline constexpr int kForFun = 0;

/// On the chooser, for fun or for the key that follows level 1 to 5.
Visit atChooser(int key = kForFun);
/// In the first frame of game 1 to 8, still behind its start overlay.
Visit atGame(int game, int key = kForFun);
/// The same, with the countdown or the first tap done.
Visit playing(int game, int key = kForFun);

/// What the HUD shows.
int hudScore(const Player& child);
int hudSeconds(const Player& child);
