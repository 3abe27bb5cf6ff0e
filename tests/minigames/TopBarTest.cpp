// The top bar of the mini-games: play lies below it, and what it covers is hidden from a player.
#include "Classes/minigames/birdfly/Bird.h"
#include "Classes/minigames/birdfly/BirdFlyGameLayer.h"
#include "Classes/minigames/breakout/MiniGameBreakOutScene.h"
#include "Classes/minigames/jump/JumpGameLayer.h"
#include "Classes/minigames/shell/MiniGameCommomBgLayer.h"
#include "Classes/minigames/whackboo/MiniGameWhackItem.h"
#include "tests/minigames/BreakOutMoves.h"

namespace {

// Checks, on each kind of screen, that what moves or rises in a game stays below the top bar. The
// tests bring about the highest case, such as a rocket, a held finger or a bird thrown up at the
// edge, and compare the top of the picture with the bar's lower edge in window coordinates. Places
// inside a game layer have their own coordinates, so they are converted with fromWindow before
// they are set.
constexpr int kWhackBoo = 4;
constexpr int kJump = 5;
constexpr int kBirdFly = 6;
constexpr int kBreakOut = 8;
constexpr int kFirstKey = 1;
constexpr const char* kBall = "MiniGames/BreakOut/qiu.png";
const std::vector<std::string> kBirdPoses{"MiniGames/BirdFly/n1.png", "MiniGames/BirdFly/n2.png",
                                          "MiniGames/BirdFly/n3.png"};

ON_EVERY_SCREEN(TopBar);

float barBottom(const Player&) {
    return MiniGameCommomBgLayer::bottomEdge();
}

TEST_P(TopBar, EndsWhereTheGameSaysAtTheLowerEdgeOfThePauseButton) {
    Player child{playing(kBreakOut).on(GetParam())};
    const float bottom = MiniGameCommomBgLayer::bottomEdge();
    EXPECT_NEAR(child.box(shellPicture("pause1.png")).y, bottom, 0.5f);
    // The drawn part is measured, and half a unit is allowed for rounding.
    EXPECT_GE(drawnBox(child.get(shellPicture("gamebar1.png")), child).y, bottom - 0.5f)
        << "its band hangs lower";
}

/// Where the brick breaker's ceiling lies in the window: the highest of the walls that lie flat.
Rect topWall(const Player& child) {
    // The side walls use the same picture but are turned, so a rotation of 0 picks out the flat
    // ones.
    Rect highest;
    for (const Node* wall : child.all("MiniGames/BreakOut/tiao.png"))
        if (wall->rotation() == 0 && child.box(wall).top() > highest.top()) highest = child.box(wall);
    return highest;
}

TEST_P(TopBar, TheBricksTheirCeilingAndTheTargetLeaveEachOtherRoom) {
    // The target tab is only there when a key is played for.
    Player child{playing(kBreakOut, kFirstKey).on(GetParam())};
    const float bottom = barBottom(child);
    for (const Brick* brick : child.all<Brick>()) EXPECT_LT(child.box(brick).top(), bottom);
    // The side walls run on under the bar, as the frame of the picture does.
    EXPECT_LE(topWall(child).top(), bottom);
    EXPECT_GT(child.box(shellPicture("targetbar.png")).y, bottom) << "it hangs into the field";
}

TEST_P(TopBar, TheRocketFliesUpToTheCeilingAndNoFurther) {
    Player child{playing(kBreakOut).on(GetParam())};
    // Without the gift there is no rocket to fire, so the test stops here.
    ASSERT_TRUE(knockOut(child, kRocketGift));
    catchGift(child, kRocketGift);
    child.tap(Point{100, 150});
    // Lower than any place, so the first measured frame counts. It also makes the last check fail
    // if no rocket was ever seen.
    float highest = -std::numeric_limits<float>::infinity();
    // Ends when the rocket is gone, or after 600 frames if it is not.
    for (int frame = 0; frame < 10 * 60 && child.find(kRocket); ++frame) {
        highest = std::max(highest, child.box(kRocket).top());
        waitWithBallsHeld(child, 1);
    }
    EXPECT_FALSE(child.find(kRocket)) << "it flies on";
    EXPECT_LE(highest, barBottom(child));
    // It has to get past the lower edge of the ceiling, so stopping short is wrong as well as
    // flying too high.
    EXPECT_GT(highest, topWall(child).y) << "it ends short of the ceiling";
}

/// The highest that any of these pictures reaches in the next frames.
float highestOf(Player& child, const std::vector<std::string>& pictures, int frames) {
    float highest = -std::numeric_limits<float>::infinity();
    // Measures before it ticks, so the present frame is the first. If none of the pictures shows
    // up, the result stays at minus infinity.
    for (; frames > 0; --frames) {
        for (const std::string& picture : pictures)
            for (const Node* node : child.all(picture)) highest = std::max(highest, child.box(node).top());
        child.tick();
    }
    return highest;
}

TEST_P(TopBar, PointsThatRiseFromTheHighestPotStayBelowIt) {
    Player child{playing(kWhackBoo).on(GetParam())};
    MiniGameWhackItem* item = child.all<MiniGameWhackItem>().front();  // top left
    item->goOut(kDoubleCoin, 0);
    // The item needs time to come up before it can be hit.
    child.wait(0.4s).tap(item);
    std::vector<std::string> digits;
    // The points are made of single digit pictures, so all ten are looked for.
    for (int digit = 0; digit <= 9; ++digit)
        digits.push_back(fmt::format("MiniGames/WhackBoo/h_{}.png", digit));
    EXPECT_LE(highestOf(child, digits, 30), barBottom(child));
}

TEST_P(TopBar, AHeldFingerLiftsTheBirdNoHigherThanBelowIt) {
    Player child{playing(kBirdFly).on(GetParam())};
    // The finger is not lifted again, so the bird climbs for as long as it can.
    child.down(windowSize().center());
    EXPECT_LE(highestOf(child, kBirdPoses, 5 * 60), barBottom(child));
}

TEST_P(TopBar, ABalloonThrowsTheBirdNoHigherThanBelowIt) {
    Player child{playing(kBirdFly).on(GetParam())};
    Bird* bird = child.find<Bird>();
    // Puts the bird's top right at the bar's edge, so that the bounce starts from the highest
    // allowed place.
    bird->setY(bird->parent()->fromWindow({0, barBottom(child)}).y - bird->height());
    bird->bounce();
    EXPECT_LE(highestOf(child, kBirdPoses, 60), barBottom(child));
    // After 60 frames it must be more than 20 below the edge, so it does not stick there.
    EXPECT_LT(child.box(bird).top(), barBottom(child) - 20) << "it falls back from the bar";
}

TEST_P(TopBar, TimeThatTheBirdPicksUpHighInTheSkyIsShownBelowIt) {
    Player child{playing(kBirdFly).on(GetParam())};
    auto* sky = child.find<BirdFlyGameLayer>();
    BirdFlyElement* heart = BirdFlyElement::create(BirdFlyElement::Kind::heart);
    // At the bird's x and 20 below the edge, so that what rises from it would soon reach the bar.
    heart->setPosition({child.find<Bird>()->x(), sky->fromWindow({0, barBottom(child)}).y - 20});
    // Handed over directly, so the bird does not have to fly into it.
    sky->onPickUp(heart);
    EXPECT_LE(highestOf(child, {"MiniGames/BirdFly/add3.png"}, 30), barBottom(child));
}

TEST_P(TopBar, NoneOfTheJumpersSweetsShowsAboveIt) {
    Player child{playing(kJump).on(GetParam())};
    // The bar's band runs through the middle of the pause button; from there up all is the bar's.
    const float middle = child.center(shellPicture("pause1.png")).y;
    const Rect above{0, middle, windowSize().width, windowSize().height - middle};
    const std::vector<GameElement*> elements = child.all<GameElement>();
    // The rows below are laid with the sweets already in the game, so there must be enough of
    // them.
    ASSERT_GE(elements.size(), 30u);
    // Rows of sweets, staggered, from the middle of the band up past the window's top.
    std::vector<Node*> laid;
    for (GameElement* sweet : elements) {
        const int row = static_cast<int>(laid.size()) / 5;
        const int column = static_cast<int>(laid.size()) % 5;
        // Odd rows are shifted by half a column. The sweet with index 7 is in row 1, column 2, so
        // it lies at (2 + 0.25 + 0.5) / 5 = 0.55 of the width and 8 above the middle.
        const Point place{above.width * (column + 0.25f + 0.5f * (row % 2)) / 5, middle + 8.0f * row};
        // Goes on to 10 above the window's top, so that sweets lying partly outside are tried too.
        if (place.y > above.top() + 10) break;
        sweet->setPosition(sweet->parent()->fromWindow(place));
        laid.push_back(sweet);
    }
    // Only the sweets laid out here count, and not the least share of the bar's area may show
    // them.
    EXPECT_EQ(shareCoveredBy(laid, above, child), 0);
}

TEST(TopBar, WhatItCoversIsNotSeenButItsOwnButtonsAre) {
    Player child{playing(kBreakOut)};
    Ball* ball = child.find<Ball>();
    const float bottom = child.find<Ball>()->parent()->fromWindow({0, barBottom(child)}).y;
    // The ball is placed by its middle, so its lower edge is now 1 above the bar's edge and the
    // ball is wholly covered.
    ball->setY(bottom + ball->height() / 2 + 1);
    EXPECT_FALSE(child.sees(kBall));
    // Two units lower, 1 unit of the ball sticks out below the bar, and that is enough to be seen.
    ball->setY(bottom + ball->height() / 2 - 1);
    EXPECT_TRUE(child.sees(kBall)) << "a bit of it shows below the bar";
    EXPECT_TRUE(child.sees(shellPicture("pause1.png")));
    EXPECT_TRUE(child.sees(shellPicture("sc.png")));
}

}  // namespace
