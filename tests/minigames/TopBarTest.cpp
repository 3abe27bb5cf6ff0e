// The top bar of the mini-games: play lies below it, and what it covers is hidden from a player.
#include "Classes/minigames/breakout/MiniGameBreakOutScene.h"
#include "tests/minigames/Arcade.h"

namespace {

constexpr int kBreakOut = 8;
constexpr int kFirstKey = 1;
constexpr const char* kBall = "MiniGames/BreakOut/qiu.png";

ON_EVERY_SCREEN(TopBar);

/// The bar's picture is clear below its band, and the pause button hangs lowest.
float barBottom(const Player& child) {
    return child.box(shellPicture("pause1.png")).y;
}

TEST_P(TopBar, TheBricksTheirCeilingAndTheTargetLeaveEachOtherRoom) {
    Player child{playing(kBreakOut, kFirstKey).on(GetParam())};
    const float bottom = barBottom(child);
    for (const Brick* brick : child.all<Brick>()) EXPECT_LT(child.box(brick).top(), bottom);
    // The side walls run on under the bar, as the frame of the picture does.
    float ceiling = 0;
    for (const Node* wall : child.all("MiniGames/BreakOut/tiao.png"))
        if (wall->rotation() == 0) ceiling = std::max(ceiling, child.box(wall).top());
    EXPECT_LE(ceiling, bottom);
    EXPECT_GT(child.box(shellPicture("targetbar.png")).y, bottom) << "it hangs into the field";
}

TEST(TopBar, WhatItCoversIsNotSeenButItsOwnButtonsAre) {
    Player child{playing(kBreakOut)};
    Ball* ball = child.find<Ball>();
    const float bottom = child.find<Ball>()->parent()->fromWindow({0, barBottom(child)}).y;
    ball->setY(bottom + ball->height() / 2 + 1);
    EXPECT_FALSE(child.sees(kBall));
    ball->setY(bottom + ball->height() / 2 - 1);
    EXPECT_TRUE(child.sees(kBall)) << "a bit of it shows below the bar";
    EXPECT_TRUE(child.sees(shellPicture("pause1.png")));
    EXPECT_TRUE(child.sees(shellPicture("sc.png")));
}

}  // namespace
