// The brick breaker: its walls, the paddle, the gifts and the rocket.
#include "Classes/minigames/breakout/BrickWalls.h"
#include "Classes/minigames/breakout/MiniGameBreakOutScene.h"
#include "tests/minigames/BreakOutMoves.h"

namespace {

constexpr int kBreakOut = 8;

TEST(BreakOut, TheWallsAreWhole) {
    constexpr int kBricks[kWallCount] = {114, 114, 109};
    for (int layout = 0; layout < kWallCount; ++layout) {
        int bricks = 0;
        for (const std::string_view row : wallRows(layout)) {
            // The whole row has to match, so a row that is too short or too long fails as well as
            // one with a strange character.
            EXPECT_THAT(std::string{row}, testing::MatchesRegex("[1-5.]{12}"));
            // A dot is a gap: a row of twelve with 8 dots adds 4 bricks.
            bricks += kWallColumns - std::ranges::count(row, '.');
        }
        EXPECT_EQ(bricks, kBricks[layout]);
    }
}

TEST(BreakOut, ThePaddleFollowsADragAnywhereAsFarAsTheWall) {
    Player child{playing(kBreakOut)};
    const Plate* paddle = child.find<Plate>();
    child.down(Point{20, 250}).move(Point{50, 200});
    // The paddle moves by as much as the finger does, not to where it is: from 20 to 50 is 30,
    // which takes it from 160 to 190.
    EXPECT_EQ(paddle->x(), 190);
    child.move(Point{310, 200});
    // The finger has gone 290 in all, which would put the paddle far outside; its right edge stops
    // at 304 instead.
    EXPECT_EQ(paddle->box().right(), 304);
}

TEST(BreakOut, ABallThatMeetsThePaddlesSideIsLost) {
    Player child{playing(kBreakOut)};
    const Plate* paddle = child.find<Plate>();
    child.find<Ball>()->setPosition({paddle->box().right(), paddle->y()});
    child.tick(3);
    EXPECT_TRUE(child.find<MiniGameGameOver>());
}

TEST(BreakOut, ABallThatMeetsTwoBricksSideBySideBreaksBothAndTurnsOnce) {
    Player child{playing(kBreakOut)};
    const auto all = child.all<Brick>();
    // Weak references turn false once a brick is destroyed, which is how the test sees below which
    // ones broke.
    const std::vector<Weak<Brick>> bricks(all.begin(), all.begin() + 3);
    const Size cell = bricks[0]->size();
    const Point first{150, 250};
    bricks[0]->setPosition(first);
    bricks[1]->setPosition(first + Point{cell.width, 0});
    bricks[2]->setPosition({40, 60});  // far from the ball, so that the game goes on
    for (auto it = all.begin() + 3; it != all.end(); ++it) (*it)->removeFromParent();
    child.tick();

    // Its middle under the seam, at the bricks' lower edge.
    Ball* ball = child.find<Ball>();
    // Half a cell right of the first brick's middle and half a cell down. With cells of 24 by 12
    // that would be (162, 244), touching both bricks equally.
    const Point start = first + Point{cell.width / 2, -cell.height / 2};
    ball->setPosition(start);
    child.tick();
    const Point before = ball->position() - start;
    EXPECT_FALSE(bricks[0] || bricks[1]);
    EXPECT_TRUE(bricks[2]);
    const Point from = ball->position();
    child.tick();
    const Point after = ball->position() - from;
    // Exactly one direction may flip: after a step of (3, 4) comes (-3, 4) or (3, -4). Turning
    // once for each brick would cancel out and give (3, 4) again.
    EXPECT_TRUE(glm::length(after - Point{-before.x, before.y}) < 0.01f ||
                glm::length(after - Point{before.x, -before.y}) < 0.01f)
        << "moved by " << testing::PrintToString(before) << ", then by " << testing::PrintToString(after);
}

TEST(BreakOut, ACaughtGiftAddsABallAndAMissedOneIsTheLast) {
    Player child{playing(kBreakOut)};
    ASSERT_TRUE(knockOut(child, kBallGift));
    catchGift(child, kBallGift);
    EXPECT_EQ(child.all<Ball>().size(), 2);
    // Drops the extra ball below the paddle, so one ball is left for the rest of the test.
    child.all<Ball>().back()->setY(-50);

    ASSERT_TRUE(knockOut(child, kBallGift));
    child.get(kBallGift)->setY(-50);
    // With the second gift missed, no third may drop even when the wall is down to its last ten
    // bricks.
    EXPECT_FALSE(knockOut(child, kBallGift));
    EXPECT_FALSE(child.find<MiniGameGameOver>()) << "one ball is still in play";
}

TEST(BreakOut, TheRocketRidesThePaddleUntilAHighTapAndClearsItsColumn) {
    Player child{playing(kBreakOut)};
    ASSERT_TRUE(knockOut(child, kRocketGift));
    catchGift(child, kRocketGift);
    const Point armedAt = child.at(kRocket);
    // This finger moves before it lifts, so it must carry the paddle and the rocket 30 to the
    // right without firing.
    child.down(Point{100, 140}).move(Point{130, 140}).up(Point{130, 140});
    waitWithBallsHeld(child, 5);
    const Rect rocket = child.box(kRocket);
    EXPECT_EQ(child.at(kRocket), armedAt + Point(30, 0));

    const auto inColumn = [&] {
        return std::ranges::count_if(child.all<Brick>(), [&](const Brick* brick) {
            // The column is as wide as the rocket was before firing. Its box was copied then, so
            // the count still works once the rocket is gone.
            return brick->box().meets({rocket.x, 0, rocket.width, 480});
        });
    };
    // One point for each brick in the column. The balls are held meanwhile, so they add none of
    // their own.
    const auto expected = hudScore(child) + inColumn();
    ASSERT_GT(inColumn(), 0);
    child.tap(Point{100, 150});
    waitWithBallsHeld(child, 240);
    EXPECT_EQ(inColumn(), 0);
    EXPECT_EQ(hudScore(child), expected);
    EXPECT_FALSE(child.find(kRocket));
}

}  // namespace
