// Playing for a key: the result's verdict, the prize boxes and the way back to the map.
#include "Classes/minigames/shell/MiniGameResult.h"
#include "Classes/salon/flow/MRB_StartScene.h"
#include "tests/minigames/Arcade.h"

using testing::ElementsAre;

namespace {

// Follows a round played for a key from its result to the stored prize. Most tests skip the play:
// endWith lays a result with a chosen score over the running game, and openFirstBox taps through
// to a box. The waits matter, because the result and the opened box ignore the done button at
// first. What was won is read from storage, and the next screen shows where the child was led.
constexpr int kOddPicture = 1;

/// Skips the play, and shows the result of this score.
void endWith(Player& child, int score) {
    child.scene()->add(MiniGameResult::scene(score, 0, 0), 10);
}

void openFirstBox(Player& child) {
    // The result does not yet answer at 0.4 seconds but does at 0.6, and the boxes need a moment
    // to appear as well.
    child.wait(0.6s).tap(shellPicture("done1.png")).wait(0.5s).tap(shellPicture("xz1.png"));
}

ON_EVERY_SCREEN(Prize);

TEST_P(Prize, AWinLeadsThroughTheBoxToTheStoredKeyAndTheCarDrivesOn) {
    Player child{atChooser(1).on(GetParam())};
    EXPECT_TRUE(child.sees(shellPicture("hua1.png")));
    playGame(child, kOddPicture);
    openFirstBox(child);
    // Tapped 2.8 seconds after the box on purpose: the prize must still be there afterwards. The
    // same button works 0.3 seconds later.
    child.wait(2.8s).tap(shellPicture("done1.png"));
    ASSERT_TRUE(child.sees("ui_mini_ys.png") && child.sees(shellPicture("congrat.png")))
        << "done was too early";

    child.wait(0.3s).tap(shellPicture("done1.png")).waitFor("ui_car_1.png").waitFor("ui_tsjm_4.png");
    EXPECT_EQ(child.timesAsked("endFlurryTimedEvent(MiniGames)"), 1);
    EXPECT_TRUE(child.asked("logFlurryEvent(UnlockKeySuccessful!)"));
    // After a restart the values can only come from storage, not from the memory of the running
    // game.
    child.restart();
    EXPECT_TRUE(child.storedBool("LEVEL_1_MINI"));
    // Level 1 has its key, so the car now stands at level 2.
    EXPECT_EQ(child.storedInt("LevelIndexCarIn"), 2);
}

TEST(PrizeBoxes, OneInThreeHoldsTheKeyAndAnEmptyOneLeadsBackToTheChooser) {
    int wins = 0;
    // Fixed seeds make the run repeatable. One win in three would be 6 of 18, and 2 to 10 are
    // accepted.
    for (std::uint32_t seed = 1; seed <= 18; ++seed) {
        Player child{playing(kOddPicture, 3).seeded(seed)};
        endWith(child, 40);
        openFirstBox(child);
        EXPECT_EQ(child.countSeen(shellPicture("xz1.png")), 1) << "the other boxes can still be picked";
        // The verdict on screen decides the rest: the other picture must be absent, the key stored
        // only after a win, and done must lead to the map or to the chooser.
        const bool won = child.wait(3.1s).sees(shellPicture("congrat.png"));
        wins += won;
        EXPECT_NE(child.sees(shellPicture("sorry.png")), won);
        EXPECT_EQ(child.storedBool("LEVEL_3_MINI"), won);
        child.tap(shellPicture("done1.png"));
        EXPECT_TRUE(child.sees(won ? "ui_car_1.png" : shellPicture("hua1.png")));
    }
    EXPECT_THAT(wins, testing::AllOf(testing::Ge(2), testing::Le(10)));
}

TEST(Result, OnlyReachingTheTargetForAKeyOpensTheBoxes) {
    struct Row {
        int key, score;
        const char* firstDigit;
        int secondNumber, boxes;
    };
    // With a target of 40, a score of 40 just reaches it and 39 just misses. A negative score
    // starts with the minus picture, and play for fun shows 0 as its second number.
    const Row rows[] = {
        {2, 40, "greenNumber_4.png", 40, 2},
        {2, 39, "redNumber_3.png", 40, 0},
        {2, -150, "redNumber_minus.png", 40, 0},
        {kForFun, 90, "whiteNumber_9.png", 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.score);
        Player child{playing(kOddPicture, row.key)};
        endWith(child, row.score);
        child.wait(0.4s).tap(shellPicture("done1.png"));  // too soon
        // The result is still on show, so the early tap did nothing.
        EXPECT_TRUE(child.sees(shellPicture(row.firstDigit)));
        EXPECT_THAT(numbersOn(child.get(shellPicture("resultBar.png"))),
                    ElementsAre(row.score, row.secondNumber));

        child.wait(0.2s).tap(shellPicture("done1.png"));
        EXPECT_EQ(child.countSeen(shellPicture("xz1.png")), row.boxes);
        // The chooser comes at once when there are no boxes to open, and must not come when there
        // are.
        EXPECT_EQ(child.findClass("MiniGameMainPage") != nullptr, row.boxes == 0);
    }
}

TEST(KeyMode, ARestartKeepsTheTargetAndFreePlayDropsIt) {
    Player child{playing(kOddPicture, 1)};
    child.tap(shellPicture("pause1.png")).tap(shellPicture("re1.png"));
    // Seconds, score and target. The target is the third number, which free play lacks in the last
    // check.
    EXPECT_THAT(numbersOn(child.scene()), ElementsAre(45, 0, 40));

    // The restarted round has to get going first, as the pause button does not answer during the
    // countdown.
    startGame(child);
    child.tap(shellPicture("pause1.png")).tap(shellPicture("quit1.png")).tap(shellPicture("x1.png"));
    // Goes through the map to the start scene, so that the second game is entered without a key by
    // the same running program.
    child.waitFor("ui_car_1.png").open(MRB_StartScene::scene());
    atGame(kOddPicture).arrive(child);
    EXPECT_THAT(numbersOn(child.scene()), ElementsAre(45, 0));
}

}  // namespace
