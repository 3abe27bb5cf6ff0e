// The map's road and the rules for the car on it, as plain data. The map scene acts them out.
#pragma once

#include <span>

#include "Classes/Prelude.h"

inline constexpr int kLevelCount = 6;

// In pixels of the map's picture, from its lower left corner.

inline constexpr std::array<Point, kLevelCount> levelPointDisplayArray{
    {{378, 32}, {376, 154}, {288, 282}, {368, 412}, {270, 580}, {314, 712}}};

/// Spot n lies between level n and level n + 1.
inline constexpr std::array<Point, kLevelCount - 1> miniGamePointDisplayArray{
    {{494, 102}, {270, 216}, {406, 340}, {248, 476}, {376, 640}}};

/// The roads into the levels, one after another; `levelUpPointNum` says how many points each has.
inline constexpr std::array<Point, 16> levelUpPointArray{{
    {332, 0},
    {360, 18},  //
    {518, 76},
    {398, 138},  //
    {284, 196},
    {224, 238},
    {266, 268},  //
    {382, 328},
    {452, 366},
    {388, 398},  //
    {284, 456},
    {188, 528},
    {252, 564},  //
    {354, 618},
    {418, 654},
    {334, 706},  //
}};
inline constexpr std::array<int, kLevelCount> levelUpPointNum{2, 2, 3, 3, 3, 3};

/// A tap on a level's house counts as one on its badge.
inline constexpr std::array<Rect, kLevelCount> levelrect{{{40, 48, 164, 186},
                                                          {444, 188, 175, 192},
                                                          {65, 298, 190, 148},
                                                          {350, 462, 185, 123},
                                                          {50, 600, 186, 212},
                                                          {392, 707, 236, 150}}};

int levelUpPointArrayStartIndex(int levelIndex);
/// The road into a level, 1 to 6. The car stops on its last point.
std::span<const Point> roadInto(int level);

/// Where the car stands is stored as 0 for nowhere yet, 1 to 6 for a level, and this plus 1 to 5
/// for a mini-game spot.
inline constexpr int kMiniGameSpots = 10;

/// Makes sense of a stored place that is no place, so that it can never lead into a locked level.
int soundCarPlace(int stored, int maxLevelPassed);

struct CarPlan {
    enum class Move { parkAtLevel, parkAtMiniGame, driveToLevel, driveToMiniGame };
    Move move;
    int number;  ///< of the level or the spot

    bool operator==(const CarPlan&) const = default;
};

/// What the car does when the map comes up. `keyWon` is the key that follows the last level passed.
CarPlan planCar(int carPlace, int maxLevelPassed, bool keyWon);
