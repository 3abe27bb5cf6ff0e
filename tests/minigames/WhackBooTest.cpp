// Whack-a-mole: what the planner orders, and what a tap on each thing does.
#include "Classes/minigames/whackboo/MiniGameWhackBooLayer.h"
#include "tests/minigames/Arcade.h"

using whack::armoured, whack::bomb, whack::coin, whack::doubled, whack::nothing;

namespace {

constexpr int kWhackBoo = 4;
constexpr WhackOrder aClock = whack::clock;

/// The first order of a second. `draws` are the quotas if a period begins, the band, and then the choices.
WhackOrder firstOrderAt(int second, std::deque<long> draws) {
    bool loaded = false;
    // Until `loaded` is set every draw is 0, so the seconds before the tested one leave the
    // planner in the same state on each run, and the listed draws go to the tested second alone. A
    // draw beyond the list throws, which fails the test rather than making up a number.
    WhackPlanner planner{[&]() -> long {
        if (!loaded) return 0;
        if (draws.empty()) throw std::out_of_range("a draw too many");
        const long draw = draws.front();
        draws.pop_front();
        return draw;
    }};
    // Seconds are planned in order from 1, because what was ordered earlier decides what is left:
    // second 35 first plans 1 to 34, which uses up the bombs. For seconds 0 and 1 the loop does
    // nothing.
    for (int earlier = 1; earlier < second; ++earlier) planner.plan(earlier);
    loaded = true;
    const WhackOrder order = planner.plan(second);
    // A draw left over means that the planner asked for fewer than listed. Together with the throw
    // this pins the exact number of draws. `draws` is a copy, so emptying it does not touch the
    // table of cases.
    EXPECT_THAT(draws, testing::IsEmpty());
    return order;
}

// Many neighbouring rows stand on the two sides of a limit. At second 1, {0, 649, 49} is quota 0,
// band 649 and choice 49, and orders a double coin; choice 50 orders a coin instead, and band 650
// with choice 49 orders both. Seconds 1, 26 and 46 take one quota draw, 6, 16 and 36 take two, and
// 0, 5, 35 and 56 take none.
TEST(WhackBoo, EachPeriodOrdersByItsBands) {
    const struct {
        int second;
        std::deque<long> draws;
        WhackOrder order;
    } cases[] = {
        {0, {567, 49}, coin + 2 * doubled + armoured},  // no quotas yet, so no bomb
        {1, {0, 649, 49}, doubled},
        {1, {0, 649, 50}, coin},
        {1, {0, 650, 49}, coin + doubled},
        {1, {0, 650, 50, 29}, 2 * doubled},
        {5, {650}, 2 * coin},  // the double coins are used up
        {6, {2, 2, 350}, nothing},
        {6, {2, 0, 350, 39}, coin + 2 * doubled},
        {6, {0, 1, 350, 79}, 2 * coin + armoured},
        {6, {0, 1, 350, 80}, coin + doubled + armoured},
        {6, {0, 0, 351, 49}, coin + doubled},
        {6, {0, 0, 683, 50}, coin + armoured},
        {6, {0, 0, 684, 33}, armoured},
        {16, {0, 0, 52, 49}, 3 * coin + aClock},
        {16, {1, 0, 53, 50, 39}, coin + 2 * doubled},
        {16, {1, 1, 262, 50}, nothing},
        {16, {0, 0, 263, 49}, coin + aClock},
        {16, {0, 0, 630, 50, 50}, coin + armoured},
        {16, {0, 0, 631, 49}, aClock},
        {26, {0, 52, 60}, coin + doubled + armoured + bomb},
        {26, {0, 53, 60, 50}, doubled + armoured + bomb},
        {26, {0, 157, 80, 50}, 2 * doubled + armoured},
        {26, {0, 158, 99, 49}, coin + bomb},
        {26, {0, 631, 59, 50}, doubled + bomb},
        {26, {0, 632, 49}, bomb},
        {35, {52, 40}, 3 * coin + armoured},  // the bombs are used up
        {36, {0, 0, 435, 49}, 2 * coin + aClock + bomb},
        {36, {0, 3, 435, 79}, coin + 3 * armoured},
        {36, {0, 0, 436, 89}, coin + 2 * doubled},
        {36, {0, 2, 819, 60}, coin + 2 * armoured},
        {36, {0, 0, 820, 49}, aClock + bomb},
        {36, {0, 1, 973, 60}, doubled + armoured},
        {36, {0, 0, 974, 49}, bomb},
        {46, {0, 567, 79}, 2 * coin + doubled + bomb},
        {46, {0, 568, 49}, 2 * coin + bomb},
        {46, {0, 794, 80}, doubled + 2 * armoured},
        {46, {0, 795, 70}, coin + doubled},
        {46, {0, 930, 69}, doubled + bomb},
        {46, {0, 931, 69}, nothing},
        {56, {931, 69}, armoured},  // no new quota after the last period
    };
    for (const auto& [second, draws, order] : cases) {
        SCOPED_TRACE(fmt::format("second {}, draws {}", second, testing::PrintToString(draws)));
        EXPECT_EQ(firstOrderAt(second, draws).counts, order.counts);
    }
}

/// Brings something out of a pot that the planner is not using. It is still rising.
MiniGameWhackItem* popUp(Player& child, whackType kind, int secondsPlayed = 0) {
    const auto items = child.all<MiniGameWhackItem>();
    // At least one item must be idle here, because the result of the search is dereferenced as it
    // is.
    MiniGameWhackItem* item = *std::ranges::find(items, false, &MiniGameWhackItem::isBusy);
    item->goOut(kind, secondsPlayed);
    return item;
}

TEST(WhackBoo, EachThingPaysOnceAndOnlyWhenItIsUp) {
    const struct {
        whackType kind;
        int taps, points, seconds;
        const char* sound;
    } cases[] = {
        {kCoin, 1, 40, 44, "WhackBoo_normal.mp3"},         {kDoubleCoin, 1, 200, 44, "WhackBoo_coin.mp3"},
        {kArmouredCoin, 2, 100, 44, "WhackBoo_baohu.mp3"}, {kClock, 1, 5, 49, "WhackBoo_time.mp3"},
        {kBomb, 1, -5, 39, "WhackBoo_boom.mp3"},
    };
    for (const auto& [kind, taps, points, seconds, sound] : cases) {
        SCOPED_TRACE(sound);
        Player child{playing(kWhackBoo)};
        MiniGameWhackItem* item = popUp(child, kind);
        // This tap lands 0.2 s after the start, on a thing that is still rising, and must not
        // count: the first check in the loop below still expects a score of 0.
        child.wait(0.2s).tap(item).wait(0.2s);
        for (int tap = 0; tap < taps; ++tap) {
            EXPECT_EQ(hudScore(child), 0);
            child.tap(item).tick();
        }
        // One tap more than the thing needs. The points and the single sound checked below show
        // that it pays nothing further.
        child.tap(item).tick();
        EXPECT_EQ(hudScore(child), points);
        // The coins leave 44 seconds; the clock's 49 and the bomb's 39 are 5 more and 5 fewer.
        EXPECT_EQ(hudSeconds(child), seconds);
        EXPECT_EQ(child.timesHeard(sound), 1);
        EXPECT_TRUE(child.waitUntil([&] { return !item->isBusy(); }, 1s));
    }
}

TEST(WhackBoo, ClocksBombsAndLateCoinsSinkSooner) {
    for (const auto& [kind, second, staysLong] :
         {std::tuple{kCoin, 20, true}, {kCoin, 21, false}, {kClock, 0, false}, {kBomb, 0, false}}) {
        Player child{playing(kWhackBoo)};
        const MiniGameWhackItem* item = popUp(child, kind, second);
        // Everything is still up after 1.7 s. At 2.2 s only a coin that came out by second 20 is;
        // one from second 21 has gone.
        child.wait(1.7s);
        EXPECT_TRUE(item->isUp());
        child.wait(0.5s);
        EXPECT_EQ(item->isUp(), staysLong) << "kind " << kind << " at second " << second;
    }
}

TEST(WhackBoo, BombsEndTheGameEarlyWithAScoreBelowZero) {
    Player child{playing(kWhackBoo)};
    // Each bomb costs 5 points and 5 seconds. Eight make -40 points and 40 seconds, on top of the
    // 8 * 0.6 = 4.8 s that the loop waits. The check at the top shows that seven do not end the
    // game.
    for (int bombs = 0; bombs < 8; ++bombs) {
        ASSERT_FALSE(child.find<MiniGameGameOver>());
        MiniGameWhackItem* item = popUp(child, kBomb);
        child.wait(0.6s).tap(item).tick();
    }
    ASSERT_TRUE(child.find<MiniGameGameOver>());
    EXPECT_EQ(hudScore(child), -40);
    EXPECT_EQ(hudSeconds(child), 0);
    EXPECT_EQ(goOnToResult(child), -40);
    EXPECT_FALSE(child.stored("GAME_FOUR_HIGHSCORE"));
}

}  // namespace
