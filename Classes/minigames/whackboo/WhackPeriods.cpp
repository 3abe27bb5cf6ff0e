// What each period orders. `band` (0 to 999) mostly picks how many items come; draws of 0 to 99 pick which.
#include <algorithm>

#include "Classes/minigames/whackboo/WhackPlanner.h"

using whack::armoured, whack::bomb, whack::coin, whack::doubled, whack::nothing;

namespace {

// A using-declaration for this one would clash with the C library's clock function wherever its
// header is included.
constexpr WhackOrder aClock = whack::clock;

// One row of a weighted table. Limits are inclusive and cumulative, so a row's weight is its
// distance from the row before: {32, a}, {65, b}, {99, c} gives 33, 33 and 34 in 100.
struct Chance {
    int upTo;
    WhackOrder order;
};

/// The first order whose limit the draw does not exceed.
WhackOrder by(int draw, std::initializer_list<Chance> chances) {
    // The result is used without a check for the end, so rows must rise and the last limit must be
    // at least the highest draw, 99.
    return std::ranges::find_if(chances, [draw](const Chance& chance) { return draw <= chance.upTo; })->order;
}

}  // namespace

WhackOrder WhackPlanner::init10To20Info(int band) {
    // 650 bands in 1000 bring a single item. has comes first, so no double coin is ordered once
    // its quota is spent.
    if (band <= 649) return has(kDoubleCoin) && roll(100) <= 49 ? doubled : coin;
    if (!has(kDoubleCoin)) return 2 * coin;
    if (roll(100) <= 49) return coin + doubled;
    // Two doubles need two left in the quota. Where that holds, bands above 649 give coin and
    // double in 50 of 100, two doubles in 15 and two coins in 35.
    return left(kDoubleCoin) > 1 && roll(100) <= 29 ? 2 * doubled : 2 * coin;
}

WhackOrder WhackPlanner::init20To30Info(int band) {
    // The share due shrinks as tick grows, and the division drops fractions: 5 doubles left at
    // tick 1 make 5 * 5 / 10 = 2 due, while 3 left at tick 3 make 0.
    if (band <= 350)
        return group(3, (6 - tick) * left(kDoubleCoin) / 10, (6 - tick) * left(kArmouredCoin) / 10);
    return band <= 683 ? pair() : single(roll(100));
}

WhackOrder WhackPlanner::init30To40Info(int band) {
    if (band > 630) {
        const int draw = roll(100);
        // The same draw serves both choices. While the clock is owed, single sees only 50 to 99,
        // so with both special coins left it gives armour up to 65 and a plain coin above.
        return draw <= 49 && has(kClock) ? aClock : single(draw);
    }
    const int size = band <= 52 ? 4 : band <= 262 ? 3 : 2;
    // The clock takes the place of one coin, so the size stays as chosen.
    if (has(kClock) && roll(100) <= 49) return (size - 1) * coin + aClock;
    return size == 2 ? pair() : group(size, left(kDoubleCoin) / 2, left(kArmouredCoin) / 2);
}

/// Three or four items, with about as many special coins as are due by now.
WhackOrder WhackPlanner::group(int size, int doublesDue, int armouredDue) {
    if (!has(kDoubleCoin) && !has(kArmouredCoin)) return size * coin;
    const int due = doublesDue + armouredDue;
    if (due == 3) return nothing;

    const bool behind = due > 3;
    const int draw = roll(100);
    const auto fits = [behind](int count) { return count >= 1 && count <= (behind ? 3 : 2); };
    // Plain coins make up the rest: size 4 with 2 doubles gives 2 coins and 2 doubles. The count
    // must not exceed the size, because an order with negative coins is thrown away whole.
    const auto filledUp = [size](int count, WhackOrder special) {
        return (size - count) * coin + count * special;
    };
    if (behind && draw <= 39) return coin + doubled + armoured;
    if (draw <= (behind ? 59 : 39) && fits(doublesDue)) return filledUp(doublesDue, doubled);
    if (draw <= 79 && fits(armouredDue)) return filledUp(armouredDue, armoured);
    if (behind) return filledUp(1, armouredDue > 0 ? armoured : doubled);
    // Reached when nothing fitting is due or the draw is 80 or more. One of each special coin
    // comes if both quotas still have some.
    return has(kDoubleCoin) && has(kArmouredCoin) ? (size - 2) * coin + doubled + armoured : size * coin;
}

WhackOrder WhackPlanner::pair() {
    // One of the two is a plain coin in every case, so a pair uses up at most one special coin.
    if (has(kDoubleCoin) && has(kArmouredCoin)) return coin + (roll(100) <= 49 ? doubled : armoured);
    return coin + (has(kDoubleCoin) ? doubled : has(kArmouredCoin) ? armoured : coin);
}

/// When only one special kind is left, the first of it comes for sure.
WhackOrder WhackPlanner::single(int draw) const {
    if (has(kDoubleCoin) && has(kArmouredCoin)) return by(draw, {{32, doubled}, {65, armoured}, {99, coin}});
    if (has(kDoubleCoin) && (draw <= 49 || ordered[kDoubleCoin] == 0)) return doubled;
    if (has(kArmouredCoin) && (draw <= 49 || ordered[kArmouredCoin] == 0)) return armoured;
    return coin;
}

// This period has a quota for bombs only. Doubles and armour are ordered freely, and their counts
// start afresh with the next period's quotas.
WhackOrder WhackPlanner::init40To50Info(int band) {
    const int draw = roll(100);
    const bool bombs = has(kBomb);
    if (band <= 52) {
        const WhackOrder rich = 3 * doubled + armoured;
        return bombs ? by(draw, {{29, 3 * coin + bomb},
                                 {59, 2 * coin + doubled + bomb},
                                 {79, coin + doubled + armoured + bomb},
                                 {99, rich}})
                     : by(draw, {{39, 2 * coin + doubled + armoured},
                                 {59, 3 * coin + armoured},
                                 {79, 3 * coin + doubled},
                                 {99, rich}});
    }
    if (band <= 157) {
        if (bombs && roll(100) <= 49) return 2 * coin + bomb;
        // While bombs are left, 90 ticks in 100 of this band bring one: half from the roll above,
        // and 80 in 100 of the rest here. What falls through has a draw of 80 to 99 and so gets
        // the last row below.
        if (bombs && draw <= 79) return (draw <= 59 ? coin : armoured) + doubled + bomb;
        return by(draw, {{29, coin + doubled + armoured},
                         {49, 2 * coin + armoured},
                         {69, 2 * coin + doubled},
                         {99, 2 * doubled + armoured}});
    }
    if (band <= 631) {
        if (bombs && roll(100) <= 49) return coin + bomb;
        if (bombs && draw <= 79) return (draw <= 59 ? doubled : armoured) + bomb;
        return by(draw, {{32, doubled + armoured}, {65, coin + armoured}, {99, coin + doubled}});
    }
    // With bombs left, only draws from 50 reach the table, so a lone plain coin cannot come.
    return bombs && draw <= 49 ? bomb : by(draw, {{32, coin}, {65, armoured}, {99, doubled}});
}

WhackOrder WhackPlanner::init50To60Info(int band) {
    const int draw = roll(100);
    const int size = band <= 435 ? 4 : band <= 819 ? 3 : band <= 973 ? 2 : 1;
    const int bombs = has(kBomb);
    // Both counts are 0 or 1. A single place goes to the bomb first, which keeps the number of
    // coins below from going negative: size 2 with both leaves 0.
    const int clocks = has(kClock) && size > bombs;
    if (draw <= 49 && bombs + clocks > 0)
        return (size - bombs - clocks) * coin + clocks * aClock + bombs * bomb;

    // While a bomb or the clock is still owed, draws up to 49 have returned already, so the tables
    // below see only 50 to 99.
    if (!has(kArmouredCoin)) {
        switch (size) {
            case 4:
                return by(draw, {{39, 3 * coin + doubled},
                                 {79, 2 * coin + 2 * doubled},
                                 {89, coin + 3 * doubled},
                                 {99, 4 * coin}});
            case 3: return by(draw, {{39, 2 * coin + doubled}, {89, coin + 2 * doubled}, {99, 3 * coin}});
            case 2: return by(draw, {{39, coin + doubled}, {99, 2 * doubled}});
            default: return by(draw, {{59, doubled}, {79, coin}, {99, doubled}});
        }
    }
    // Spends all the armour left in one order: size 4 with 3 left gives 1 coin and 3 armoured. At
    // most 3 are ever left, so sizes 4 and 3, which alone use this, never go below 0 coins.
    const WhackOrder allArmoured = (size - left(kArmouredCoin)) * coin + left(kArmouredCoin) * armoured;
    switch (size) {
        case 4:
            return by(draw,
                      {{39, 2 * coin + doubled + armoured}, {79, allArmoured}, {99, 3 * coin + armoured}});
        case 3:
            return by(draw, {{59, coin + doubled + armoured}, {79, allArmoured}, {99, 2 * coin + armoured}});
        case 2: return by(draw, {{59, coin + armoured}, {99, doubled + armoured}});
        default: return by(draw, {{69, armoured}, {99, coin}});
    }
}

// plan also comes here outside seconds 1 to 55, without drawing new quotas, so bombs end when this
// period's 3 or 4 are ordered.
WhackOrder WhackPlanner::init60To70Info(int band) {
    const int draw = roll(100);
    if (has(kBomb) && draw <= (band <= 794 ? 79 : 69)) {
        // Alone there is no room for bomb and double coin both, and the order comes to -1 coins.
        const int size = band <= 567 ? 4 : band <= 794 ? 3 : band <= 930 ? 2 : 1;
        return draw <= 49 ? (size - 1) * coin + bomb : (size - 2) * coin + doubled + bomb;
    }
    // With bombs left, only draws of 80 and more get here, which leaves the last two rows; the
    // whole table opens up once the bombs are gone.
    if (band <= 567) {
        return by(draw, {{49, coin + 2 * doubled + armoured},
                         {79, 2 * coin + doubled + armoured},
                         {89, coin + doubled + 2 * armoured},
                         {99, 4 * coin}});
    }
    if (band <= 794) {
        return by(draw, {{39, 2 * doubled + armoured},
                         {69, coin + doubled + armoured},
                         {89, doubled + 2 * armoured},
                         {99, 3 * coin}});
    }
    if (band <= 930) return by(draw, {{42, coin + armoured}, {65, doubled + armoured}, {99, coin + doubled}});
    return by(draw, {{42, coin}, {65, doubled}, {99, armoured}});
}
