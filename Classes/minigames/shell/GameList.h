// The eight mini-games, and which of them was picked last.
#pragma once

#include "Classes/Prelude.h"

inline constexpr int kGameCount = 8;

/// The score that wins a key, at the game's id minus one.
inline constexpr std::array<int, kGameCount> target{40, 50, 80, 5500, 10000, 1300, 70, 80};

/// The chooser sets these two: the id of the game, 1 to 8, and its target.
inline int globle_GameId = 6;
inline int targetScore = 0;

/// A new game.
Scene* sceneOfGame(int gameId);
