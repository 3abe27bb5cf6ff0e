// The chooser, the overlays, the HUD, the coin pop-up and the small helpers that all mini-games share.
#include <set>

#include "Classes/minigames/shell/MiniGame.h"
#include "Classes/minigames/shell/MiniGamePurchasePopLayer.h"
#include "Classes/minigames/shell/ShellParts.h"
#include "tests/minigames/Arcade.h"

using testing::ElementsAre;

namespace {

// Tests the parts around the games: chooser, pause, countdown, HUD, end of the game and coin
// pop-up, then the number label and the random helper. The first group is driven by touches, often
// two within one frame, to show that a button acts once and that only one of two rival buttons
// wins. The HUD, the label and the random numbers are called directly, with a table of values and
// what each must give.
constexpr int kOddPicture = 1;

ON_EVERY_SCREEN(Chooser);

TEST_P(Chooser, ADragPicksNothingAndTheLastGameCanBeReached) {
    Player child{atChooser().on(GetParam())};
    // Begins on a game's picture and moves 40 up before letting go, so it must scroll and not
    // pick.
    child.drag(shellPicture("game3.png")).by({0, 40}).release().wait(1s);
    ASSERT_TRUE(child.findClass("MiniGameMainPage"));
    pickGame(child, 8);
    EXPECT_TRUE(child.sees(shellPicture("name8.png")));
}

TEST(ChooserClose, ItComesBeforeACellScrolledUnderItAndClosesOnlyOnce) {
    Player child{playing(kOddPicture, 1)};
    // Quitting a game played for a key leads to the chooser whose cross goes back to the map.
    child.tap(shellPicture("pause1.png")).tap(shellPicture("quit1.png"));
    child.drag(windowSize().center()).by({0, 100}).wait(0.2s).release().wait(1s);
    const Point close = child.center(shellPicture("x1.png"));
    // Makes sure that the second cell really lies under the cross; otherwise the tap below would
    // not test which of them comes first.
    ASSERT_TRUE(child.box(child.all(shellPicture("gbar1.png"))[1]).contains(close));

    child.tap(close).wait(1s);
    EXPECT_TRUE(child.sees("ui_car_1.png"));
    // Closing ends the timed event, so a second close would show up here.
    EXPECT_EQ(child.timesAsked("endFlurryTimedEvent(MiniGames)"), 1);
}

TEST(ChooserClose, AndAPickInTheSameFrameDoNotBothHappen) {
    for (const bool closeFirst : {true, false}) {
        SCOPED_TRACE(closeFirst ? "close first" : "pick first");
        Player child{atChooser()};
        const Point close = child.center(shellPicture("x1.png"));
        // Games are numbered from 1, cells from 0.
        const Point cell = child.center(child.all(shellPicture("gbar1.png")).at(kOddPicture - 1));
        child.down(close, 0).down(cell, 1);
        // Both fingers are down already, so the order in which they lift decides which button
        // wins.
        closeFirst ? child.up(close, 0).up(cell, 1) : child.up(cell, 1).up(close, 0);
        const bool picked = child.wait(1s).sees(shellPicture("start.png"));
        EXPECT_EQ(picked, !closeFirst);
        if (!picked) {
            EXPECT_TRUE(child.sees("pt_play4.png"));
            // After a close the chooser is gone, and nothing is left to come back to.
            continue;
        }
        child.tap(shellPicture("start.png")).waitFor(shellPicture("pause1.png"));
        startGame(child);
        child.tap(shellPicture("pause1.png")).tap(shellPicture("quit1.png")).wait(1s);
        EXPECT_TRUE(child.findClass("MiniGameMainPage"));
        // The cross lost its touch to the pick, but must answer again once the child is back at
        // the chooser.
        EXPECT_TRUE(child.canGrab(shellPicture("x1.png")));
    }
}

TEST(Pause, TwoTapsInOneFrameQuitOnce) {
    Player child{playing(kOddPicture)};
    // Kept as a point, because the taps that follow must land there whether or not the button can
    // still be found.
    const Point quit = child.tap(shellPicture("pause1.png")).center(shellPicture("quit1.png"));
    child.tap(shellPicture("resume1.png")).down(quit).up(quit).tap(quit).wait(1s);
    EXPECT_TRUE(child.findClass("MiniGameMainPage"));
}

TEST(Pause, PlayTakesHerBackIntoTheGameAndNoCrossIsShown) {
    Player child{playing(kOddPicture)};
    child.tap(shellPicture("pause1.png"));
    EXPECT_FALSE(child.sees(shellPicture("x1.png")));
    child.tap(shellPicture("resume1.png")).wait(0.6s);
    EXPECT_FALSE(child.findClass("MiniGamePause"));
    EXPECT_TRUE(child.sees(shellPicture("pause1.png")));
}

TEST(Countdown, ItBlocksTheGameAndThePauseButtonForFourSeconds) {
    Player child{atGame(kOddPicture)};
    // At 3.8 seconds the countdown has a little left: the pause button and the picture must not
    // react, while the back key still does.
    child.wait(3.8s).tap(shellPicture("pause1.png")).tap(View::ofScreen().first("a[0-9]*")->center()).back();
    EXPECT_TRUE(child.sees(shellPicture("GO.png")));
    // Either sound would mean that the tap had got through to the grid.
    EXPECT_FALSE(child.heard("touchWrong.mp3") || child.heard("touchCorrect.mp3"));
    EXPECT_EQ(child.timesAsked("showExitConfirmDlg()"), 1);
    // The clock has not started yet either.
    EXPECT_EQ(hudSeconds(child), 45);

    // Now 4.1 seconds have gone by.
    EXPECT_TRUE(child.wait(0.3s).find<MiniGame>()->isPlaying());
    EXPECT_EQ(child.timesHeard("Common_countdown.mp3"), 3);
    EXPECT_EQ(child.timesHeard("Common_countdown_go.mp3"), 1);
}

TEST(Hud, ItTicksOnceForEachNewLowOfTheLastTenSecondsAndIgnoresNegativeValues) {
    Player child{onEmptyStage()};
    auto* hud = child.scene()->add(MiniGameCommomBgLayer::creatUILayer(true, 20));
    struct Step {
        int seconds, score, shownSeconds, shownScore, ticks;
    };
    // Negative values leave the last shown ones, so the start of 20 stays at first and a score of
    // 7 survives -5. Going from 10 to 6 ticks once, not for each second left out. The clock may go
    // up to 9 again, but coming back to 6 is no new low and stays silent until 0.
    const Step steps[] = {{-1, -1, 20, 0, 0}, {11, 7, 11, 7, 0}, {10, -5, 10, 7, 1}, {6, 120, 6, 120, 2},
                          {9, 0, 9, 0, 2},    {6, 0, 6, 0, 2},   {0, 0, 0, 0, 3}};
    for (const Step& step : steps) {
        hud->getScoreAndTimer(step.seconds, step.score);
        child.tick(3);
        EXPECT_THAT(numbersOn(hud), ElementsAre(step.shownSeconds, step.shownScore));
        EXPECT_EQ(child.timesHeard("counter.mp3"), step.ticks) << "at " << step.seconds;
    }
}

TEST(GameOver, ItComesWhenTheClockRunsOutAndAQuickOkSkipsTheAdvert) {
    for (const bool quick : {true, false}) {
        Player child{playing(kOddPicture)};
        EXPECT_FALSE(child.wait(44.9s).find<MiniGameGameOver>());
        // The game ends 45 seconds in, so OK is tapped about half a second or about 0.9 seconds
        // after the end; only the later tap brings the advert.
        child.wait(quick ? 0.6s : 1.0s).tap(shellPicture("ok1.png")).wait(1s);
        // One tick for each second from 10 down to 0.
        EXPECT_EQ(child.timesHeard("counter.mp3"), 11);
        EXPECT_EQ(child.asked("showADInterstritial()"), !quick);
    }
}

// Stands in the scene as a node and takes the pop-up's message as its delegate, counting how often
// a purchase is reported.
struct Buyer : Node, MiniGamePurchaseFinishedDelegate {
    void purchaseFinished(Node*) override { ++purchases; }
    int purchases = 0;
};

TEST(CoinPopUp, OnlyAnAffordableUnlockSpendsCoins) {
    struct Row {
        int coins;
        const char* button;
        int coinsLeft;
        bool staysOpen;
    };
    // The price is 300, so 300 coins just suffice and leave 0, while 299 buy nothing and the
    // pop-up stays. The cross and the play button close it without touching the coins.
    const Row rows[] = {{300, "unlock1.png", 0, false},
                        {299, "unlock1.png", 299, true},
                        {450, "x1.png", 450, false},
                        {20, "play1.png", 20, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.coins);
        Player child{atChooser().storing("F_GAME_COIN", row.coins)};
        // An empty scene takes the place of the chooser, so a chooser found later must have been
        // opened by the play button.
        Scene* salon = child.open(Scene::create()).scene();
        const Buyer* buyer = salon->add(make<Buyer>());
        // Weak, so that it turns empty when the pop-up is gone.
        const Weak<Scene> popUp = salon->add(MiniGamePurchasePopLayer::scene(300, child.find<Buyer>()));
        EXPECT_THAT(numbersOn(salon), ElementsAre(row.coins, 300));

        child.wait(0.5s).tap(shellPicture(row.button)).tick();
        EXPECT_EQ(static_cast<bool>(popUp), row.staysOpen);
        EXPECT_EQ(buyer->purchases, row.coinsLeft < row.coins ? 1 : 0);
        // Compared as a string, since comparing two char pointers would compare addresses.
        EXPECT_EQ(child.findClass("MiniGameMainPage") != nullptr, row.button == std::string{"play1.png"});
        child.restart();
        // Read after the restart, so this is the amount that was stored.
        EXPECT_EQ(child.storedInt("F_GAME_COIN"), row.coinsLeft);
    }
}

TEST(NumberLabel, ItAlignsItsDigitsAndSkipsACharacterWithoutAPicture) {
    using enum shell::Alignment;
    Player child{onEmptyStage()};
    auto* label = shell::addNumber(child.scene(), "time_", 12345, {}, left);
    // Taken from one digit and used for the others, so the digit pictures have to be equally wide.
    const float width = label->children().front()->width();
    // The question mark takes no room: two digits are 2 widths wide, so centred they start at -1
    // width and right-aligned at -2.
    for (const auto& [alignment, start] : {std::pair{left, 0.0f}, {center, -width}, {right, -2 * width}}) {
        label->setTextWithSpace("4?2", 0, MiniGameImageLabelSpriteFileType::file, alignment);
        EXPECT_THAT(numbersOn(label), ElementsAre(42));
        EXPECT_EQ(label->children().front()->x(), start);
        EXPECT_EQ(label->children().back()->x(), start + width);
    }
}

TEST(RandomInt, ItCoversItsRangeNeverGoesBelowZeroAndSurvivesAnEmptyRange) {
    struct Row {
        int low, high, least, most;
    };
    chance::fixSeed(1);
    // A range from -48 to 96 gives only 0 to 96, and a range whose end lies below its start gives
    // the start, 7.
    for (const Row row :
         {Row{0, 99, 0, 99}, {10, 12, 10, 12}, {10, 10, 10, 10}, {-48, 96, 0, 96}, {7, 3, 7, 7}}) {
        std::set<int> drawn;
        for (int i = 0; i < 3000; ++i) drawn.insert(createRandomInt(row.low, row.high));
        EXPECT_EQ(*drawn.begin(), row.least);
        EXPECT_EQ(*drawn.rbegin(), row.most);
        // As many different numbers as the range holds, so there are no gaps between the two ends.
        EXPECT_EQ(std::ssize(drawn), row.most - row.least + 1);
    }
}

}  // namespace
