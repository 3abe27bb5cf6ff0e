// Ways to bring about the brick breaker's gifts without playing for them.
#pragma once

#include "tests/minigames/Arcade.h"

inline constexpr const char* kBallGift = "MiniGames/BreakOut/daoju3.png";
inline constexpr const char* kRocketGift = "MiniGames/BreakOut/daoju1.png";
inline constexpr const char* kRocket = "MiniGames/BreakOut/daoju2.png";

/// Lets time pass with the balls held where they meet nothing.
void waitWithBallsHeld(Player& child, int frames);
/// Knocks out the lowest bricks until the gift drops. False if the wall is nearly gone first.
bool knockOut(Player& child, const char* gift);
void catchGift(Player& child, const char* gift);
