#include "Classes/salon/flow/CarRoute.h"

#include <numeric>

int levelUpPointArrayStartIndex(int levelIndex) {
    return std::accumulate(levelUpPointNum.begin(),
                           levelUpPointNum.begin() + std::clamp(levelIndex, 0, kLevelCount), 0);
}

std::span<const Point> roadInto(int level) {
    return std::span{levelUpPointArray}.subspan(levelUpPointArrayStartIndex(level - 1),
                                                levelUpPointNum[level - 1]);
}

int soundCarPlace(int stored, int maxLevelPassed) {
    const bool nowhereYet = stored == 0 && maxLevelPassed == 0;
    const bool atLevel = stored >= 1 && stored <= kLevelCount;
    const bool atSpot = stored > kMiniGameSpots && stored < kMiniGameSpots + kLevelCount;
    if (nowhereYet || atLevel || atSpot) return stored;
    // The car is then where the progress has brought it: at the spot of the key that follows the last level
    // passed, from which it drives on only once that key is won. Anything else could open a locked level.
    if (maxLevelPassed == 0 || maxLevelPassed == kLevelCount) return maxLevelPassed;
    return kMiniGameSpots + maxLevelPassed;
}

CarPlan planCar(int carPlace, int maxLevelPassed, bool keyWon) {
    using enum CarPlan::Move;
    const bool atSpot = carPlace > kMiniGameSpots;
    if (maxLevelPassed == kLevelCount) return {parkAtLevel, std::min(carPlace, kLevelCount)};
    if (carPlace == 0 || (atSpot && keyWon)) return {driveToLevel, maxLevelPassed + 1};
    if (atSpot) return {parkAtMiniGame, carPlace - kMiniGameSpots};
    return {carPlace == maxLevelPassed ? driveToMiniGame : parkAtLevel, carPlace};
}
