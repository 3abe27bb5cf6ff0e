/*
 * Keeps the coin total in the settings and draws random whole numbers.
 */
#include "Classes/minigames/shell/MiniGameUtil.h"

namespace {

constexpr const char* kCoinKey = "F_GAME_COIN";

}  // namespace

int MiniGameUtil::getTotalCoins() {
    return settings().getInt(kCoinKey);
}

void MiniGameUtil::setTotalCoins(int coins) {
    settings().setInt(kCoinKey, coins);
    settings().flush();
}

int createRandomInt(int low, int high) {
    if (high < low || high < 0) return low;
    int drawn = 0;
    // Draws from 0 to high and repeats while the result is below low: for 3 to 5, a 0, 1 or 2 is
    // thrown away. A narrow range far above 0 therefore takes many draws.
    do {
        drawn = static_cast<int>(chance::nextWord() % (static_cast<unsigned>(high) + 1));
    } while (drawn < low);
    return drawn;
}
