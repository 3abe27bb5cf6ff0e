// Playing a mini-game from the chooser to its result, by touch and tilt alone. Games are numbered 1 to 8.
#pragma once

#include "tests/support/bots/Bot.h"

/// From the chooser, the game's own bot plays it to the result, which is left open. Returns the score shown.
int playGame(Player& child, int game);

// --- The same, step by step. ---

/// Scrolls to the game's cell and taps it. Ends on the how-to-play page.
void pickGame(Player& child, int game);
/// Picks the game and presses start. Ends in the game's first frame.
void openGame(Player& child, int game);
/// Sits out the countdown, or gives the tap that the game waits for.
void startGame(Player& child);
/// Lets a bot play a started game. False if the game is not over within the limit.
[[nodiscard]] bool playUntilOver(Player& child, Bot& bot, host::Seconds limit = 600s);
/// Presses OK on the game-over overlay, waits until the result can be left, and returns the score shown.
int goOnToResult(Player& child);
/// Lets a bot play a started game, and goes on to the result. Throws if the game never ends.
int playToResult(Player& child, Bot& bot);

/// The name of a picture that the shell's screens share.
std::string shellPicture(std::string_view file);
/// The numbers that are spelled out in digit pictures under a node, in the order they were put there.
std::vector<int> numbersOn(const Node* node);

// --- One file each. ---

std::unique_ptr<Bot> botFor(int game);

std::unique_ptr<Bot> oddPictureBot();
std::unique_ptr<Bot> cardMemoryBot();
std::unique_ptr<Bot> sortingBot();
std::unique_ptr<Bot> whackBooBot();
std::unique_ptr<Bot> jumpBot();
std::unique_ptr<Bot> birdFlyBot();
std::unique_ptr<Bot> fishingBot();
std::unique_ptr<Bot> breakOutBot();
