// The rules of odd picture out, card memory and sorting, above all what a wrong move does.
#include <set>

#include "Classes/minigames/cardmemory/MiniGameCardItem.h"
#include "Classes/minigames/finddiff/MiniGameFindDiffScene.h"
#include "Classes/minigames/finddiff/OddGrid.h"
#include "Classes/minigames/sorting/MiniGameSortingScene.h"
#include "tests/minigames/Arcade.h"

namespace {

// Plays three puzzle games with right and wrong moves and checks the score, the sounds and what
// can be touched next. The helpers look into the game for the right answer: cell gives a picture
// that is odd or not, sortedCards lines up matching cards, and rightWay gives the side for the
// front picture. After most moves the tests wait, because a new grid, a turned card or the next
// picture takes time to be ready.
Picture* cell(const Player& child, bool odd) {
    const auto cells = child.all<Picture>();
    // There must be a picture of the asked kind, as the result of the search is used at once.
    return *std::ranges::find(cells, odd, &Picture::isOdd);
}

TEST(OddPicture, OnlyTheFirstTapOnAGridCountsAndFindsMakeItGrow) {
    Player child{playing(1)};
    child.tap(windowSize().at(0.5f, 0.45f));  // the gap in the middle
    EXPECT_FALSE(child.heard("touchCorrect.mp3") || child.heard("touchWrong.mp3"));
    // The wrong picture comes first, so the right one tapped after it on the same grid must earn
    // nothing.
    child.tap(cell(child, false)).tap(cell(child, true)).wait(0.7s);
    EXPECT_EQ(hudScore(child), 0);
    // This is the sound of the wrong tap; touchWrong.mp3 goes with a find, as its count of 16 for
    // the 16 finds below shows.
    EXPECT_TRUE(child.heard("touchCorrect.mp3"));

    // The size expected before each find: it grows after every third find until it stays at 16.
    for (const std::size_t size : {4, 4, 4, 6, 6, 6, 9, 9, 9, 12, 12, 12, 16, 16, 16, 16}) {
        EXPECT_EQ(child.all<Picture>().size(), size);
        const std::string before{cell(child, true)->imageName()};
        // The second tap must be ignored, so 16 rounds of two taps give 16 finds of 2 points, or
        // 32.
        child.tap(cell(child, true)).tap(cell(child, true)).wait(0.7s);
        EXPECT_NE(cell(child, true)->imageName(), before);
    }
    EXPECT_EQ(hudScore(child), 32);
    EXPECT_EQ(child.timesHeard("touchWrong.mp3"), 16);
}

TEST(OddPicture, TheOddOneHidesInEveryCellButAtFirstMostlyLow) {
    chance::fixSeed(1);
    // The finds at which each of the five grid sizes is first used.
    for (const int finds : {0, 3, 6, 9, 12}) {
        const OddGrid shape = confirmRuleDifId(0, finds);
        std::set<std::pair<int, int>> places;
        int low = 0;
        for (int i = 0; i < 1000; ++i) {
            const OddGrid grid = confirmRuleDifId(0, finds);
            places.emplace(grid.oddRow, grid.oddColumn);
            low += grid.oddRow == 0;
        }
        // As many different places as cells, and the last one at the far corner, so no cell is
        // left out and none lies outside.
        EXPECT_EQ(std::ssize(places), shape.rows * shape.columns);
        EXPECT_EQ(*places.rbegin(), std::pair(shape.rows - 1, shape.columns - 1));
        // At first the bottom row, row 0, gets about 950 of 1000. Later the rows share evenly, so
        // a grid of three rows gives 333, with 45 either way for chance.
        EXPECT_NEAR(low, finds == 0 ? 950 : 1000 / shape.rows, 45);
    }
}

/// In pairs: 0 and 1 match, 2 and 3, and so on.
std::vector<MiniGameCardItem*> sortedCards(const Player& child) {
    auto cards = child.all<MiniGameCardItem>();
    // Equal types end up next to each other, which is what makes neighbours a pair.
    std::ranges::sort(cards, {}, &MiniGameCardItem::pictureType);
    return cards;
}

int cardsFaceDown(const Player& child) {
    return child.countSeen(MiniGameUtil::getCardMemoryPath("p19.png"));
}

TEST(CardMemory, AMismatchCostsAPointAndBlocksOtherCardsUntilItHasTurnedBack) {
    Player child{playing(2)};
    const auto cards = sortedCards(child);
    // Tapping card 0 again does not close it, card 2 makes the mismatch, and card 4 is refused
    // while the two lie open: 16 - 2 = 14 face down.
    child.tap(cards[0]).tap(cards[0]).tap(cards[2]).tap(cards[4]).wait(1s);
    EXPECT_EQ(cardsFaceDown(child), 14);
    // After 1.3 seconds the pair still blocks card 4, and half a second later all 16 are down
    // again.
    child.wait(0.3s).tap(cards[4]).wait(0.5s);
    EXPECT_EQ(cardsFaceDown(child), 16);
    EXPECT_EQ(hudScore(child), 59);

    // Pairs cost nothing, so the one mismatch leaves 60 - 1 = 59 up to the result.
    for (std::size_t i = 0; i < cards.size(); i += 2) child.tap(cards[i]).tap(cards[i + 1]).wait(1.2s);
    EXPECT_EQ(goOnToResult(child), 59);
}

TEST(CardMemory, SixtyMismatchesEndItEvenWhenBothCardsAreTappedAtOnce) {
    Player child{playing(2)};
    const auto cards = sortedCards(child);
    for (int i = 0; i < 60; ++i) {
        ASSERT_EQ(hudScore(child.wait(0.05s)), 60 - i);
        // Cards 0 and 2 never match. The order changes each round, so either of them may be the
        // first to be touched.
        child.down(cards[2 * (i % 2)]).up(cards[2 * (i % 2)]).tap(cards[2 - 2 * (i % 2)]).wait(1.8s);
    }
    EXPECT_EQ(goOnToResult(child), 0);
}

/// 1 if the front picture belongs on the right, else -1.
float rightWay(const Player& child) {
    // Multiplied into a swipe's length, this makes a positive length go the right way and a
    // negative one the wrong way.
    return SortDealer::isOnTheRight(child.find<SortActor>()->boxIndex) ? 1 : -1;
}

TEST(Sorting, ASwipeCountsOnceIfItIsLongEnoughStartsFarEnoughLeftAndGoesTheRightWay) {
    struct Row {
        float startX, length;
        int points;
        bool buzzes;
    };
    Player child{playing(3)};
    // Each limit is tried from both sides: 31 is too short and 34 is enough, a start at 193 is too
    // far right and 191 is not. Only a swipe the wrong way buzzes.
    for (const Row row : {Row{160, 31, 0, false},
                          {160, 34, 1, false},
                          {193, 80, 0, false},
                          {191, 80, 1, false},
                          {160, -80, 0, true}}) {
        SCOPED_TRACE(fmt::format("{} from {}", row.length, row.startX));
        const int before = hudScore(child);
        // Drops the sounds of earlier rows, since one player goes through the whole table.
        child.takeEvents();
        // The same finger moves on upwards after the swipe, which must not count a second time.
        child.drag({row.startX, 100}).by({row.length * rightWay(child), 0}).wait(0.4s).by({0, 30}).wait(0.4s);
        EXPECT_EQ(hudScore(child) - before, row.points);
        EXPECT_EQ(child.timesHeard("slWrong.mp3"), row.buzzes);
    }
}

TEST(Sorting, BoxesOpenAtSixAndTwelveAndNoPictureComesBeforeItsBoxOrFourTimesRunning) {
    Player child{playing(3)};
    for (int sorted = 0; sorted < 80; ++sorted) {
        const int open = child.countSeen(MiniGameUtil::getSortingPath("xiangzi.png"));
        ASSERT_EQ(open, sorted < 6 ? 2 : sorted < 12 ? 3 : 4);
        std::set<int> queued;
        for (const SortActor* actor : child.all<SortActor>()) queued.insert(actor->boxIndex);
        // At least two kinds are waiting, so the queue is not filled with one picture.
        EXPECT_GT(queued.size(), 1u);
        // Boxes are numbered from 0, so with two open only 0 and 1 may be waiting.
        EXPECT_LT(*queued.rbegin(), open);
        child.drag({160, 100}).by({40 * rightWay(child), 0}).wait(0.3s);
    }
}

ON_EVERY_SCREEN(Puzzles);

TEST_P(Puzzles, TheLargestGridLiesInTheWindowBelowTheHud) {
    // Played for a key, so that the target tab is there to be measured.
    Player child{playing(1, 1).on(GetParam())};
    // Twelve finds lead to the grid of 16, the largest.
    for (int finds = 0; finds < 12; ++finds) child.tap(cell(child, true)).wait(0.7s);
    const float tabMiddle = child.center(shellPicture("targetbar.png")).y;
    for (const Picture* each : child.all<Picture>())
        EXPECT_THAT(child.box(each), IsInside({0, 0, windowSize().width, tabMiddle - 8}));
}

}  // namespace
