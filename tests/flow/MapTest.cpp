/*
 * Checks where the car stands on the map, where it drives, and which card or prompt opens there.
 * onTheMap() stores a chosen progress before the launch, onMap() turns a place on the map into a
 * window point, and the tests then tap, wait and read the stored place back. A stored place from 1
 * to 6 is a level, and 10 more than a level is the spot where the key after it is won, so 12
 * follows level 2.
 */
#include "Classes/minigames/shell/MiniGameSharedService.h"
#include "Classes/salon/flow/MRB_SelectLevelScene.h"
#include "Classes/toolkit/ui/Layout.h"
#include "tests/support/Play.h"

namespace {

constexpr auto kCardStart = "ui_tsjm_button_3.png";
constexpr auto kCardBack = "ui_tsjm_button_1.png";
constexpr auto kPrompt = "ui_tcbg.png";

// Levels and keys are filled from 1 upwards: onTheMap(2, 1, 12) has levels 1 and 2 passed, the
// first key won, and the car waiting for the second key.
Visit onTheMap(int passed, int keys, int carPlace) {
    Visit visit = inScene(&MRB_SelectLevelScene::scene).storing("LevelIndexCarIn", carPlace);
    for (int n = 1; n <= passed; ++n) visit = visit.storing(fmt::format("LEVEL_{}_PASSED", n), true);
    for (int n = 1; n <= keys; ++n) visit = visit.storing(fmt::format("LEVEL_{}_MINI", n), true);
    return visit;
}

/// The town keeps its shape, and its places stand where a layer on the bottom edge has them.
Point onMap(Point pixels) {
    // Places are given in pixels and the layer counts in points of two pixels, so {270, 216}
    // becomes {135, 108} before it is fitted to the window.
    return fittedLayer(QBUtilities::scaleLayerToMiddleBottom)->toWindow(pixels * 0.5f);
}

std::string cardOf(int level) {
    // The cards have the even numbers, so level 3 has ui_tsjm_6.png.
    return fmt::format("ui_tsjm_{}.png", 2 * level);
}

ON_EVERY_SCREEN(Map);

TEST_P(Map, TheCarDrivesOrParksAsTheProgressSays) {
    struct Row {
        int passed, keys, carPlace;
        Point start;
        int laterPlace;
        // The image that has opened by itself after the drive; empty when nothing may open.
        std::string opens;
    };
    const Row rows[] = {
        {0, 0, 0, {332, 0}, 1, cardOf(1)},     // a first launch
        {2, 2, 12, {284, 196}, 3, cardOf(3)},  // the key is won
        {2, 1, 12, {270, 216}, 12, ""},        // the key is still to be won
        {2, 1, 2, {376, 154}, 12, kPrompt},    // the level was just passed
        {1, 1, 2, {398, 138}, 2, ""},          // the level was left unfinished
        {6, 5, 6, {334, 706}, 6, ""},          // all done
        {1, 1, 99, {518, 76}, 2, cardOf(2)},   // the rest are damaged settings
        {3, 3, 8, {382, 328}, 4, cardOf(4)},  {0, 0, -3, {332, 0}, 1, cardOf(1)},
        {6, 5, 0, {334, 706}, 0, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(fmt::format("passed {}, car at {}", row.passed, row.carPlace));
        Player child{onTheMap(row.passed, row.keys, row.carPlace).on(GetParam())};
        EXPECT_THAT(child.at("ui_car_1.png"), IsNear(onMap(row.start), 2));
        child.wait(3s);
        EXPECT_EQ(child.sees(kCardStart) || child.sees(kPrompt), !row.opens.empty());
        EXPECT_TRUE(row.opens.empty() || child.sees(row.opens));
        // The place is read only after a restart, which shows that the drive's end was stored and
        // not just drawn.
        child.restart();
        EXPECT_EQ(child.storedInt("LevelIndexCarIn"), row.laterPlace);
    }
}

TEST_P(Map, OnlyLevelsThatTheCarHasReachedOpenAndBackReturnsToTheParkedCar) {
    Player child{onTheMap(1, 1, 11).on(GetParam())};
    const Point firstHouse = onMap({100, 150});
    // The tap comes while the car is still on its way to level 2. The card that appears is the
    // second level's, so the first house did not open its own.
    child.tap(firstHouse).waitFor(cardOf(2)).wait(0.6s);
    EXPECT_TRUE(child.asked("loadChartBoost()"));

    child.tap(kCardStart).tap(kCardBack).wait(2s).tap("ui_gk_6.png");
    EXPECT_THAT(child.at("ui_car_1.png"), IsNear(onMap({398, 138})));
    EXPECT_EQ(child.get("ui_car_1.png")->scaleX(), -1);
    // Once the car is parked, the same house that did nothing during the drive opens its card.
    child.tap(firstHouse).waitFor(cardOf(1));
}

TEST(MapProgress, WithEveryLevelPassedAllOpenWhateverPlaceIsStored) {
    Player child{onTheMap(6, 5, 0)};
    child.tap(onMap({314, 712})).waitFor(cardOf(6));
}

TEST(MapProgress, ADamagedCarPlaceLeavesTheCarAtTheKeyStillToBeWon) {
    const Point thirdHouse = onMap({288, 282});
    // 7 and 10 lie just outside the places 1 to 6 and 11 onwards. All six values must give way to
    // what the progress says: level 2 is passed and its key is not won.
    for (const int damaged : {7, 10, 16, -1, 1000000, 0}) {
        SCOPED_TRACE(fmt::format("car at {}", damaged));
        Player child{onTheMap(2, 1, damaged)};
        EXPECT_THAT(child.at("ui_car_1.png"), IsNear(onMap({270, 216}), 2));
        // The third level stays shut until that key is won, so tapping its house opens neither a
        // card nor a prompt.
        child.wait(3s).tap(thirdHouse).wait(1s);
        EXPECT_FALSE(child.sees(kCardStart) || child.sees(kPrompt));
    }
}

TEST(MapProgress, AFingerPutOnTheSpotDuringTheDriveOpensNoSecondPrompt) {
    Player child{onTheMap(2, 1, 2)};
    const Point spot = onMap({270, 216});
    // The finger goes down during the drive and up after the car has arrived and the prompt has
    // opened by itself. The release must not count as a tap on the spot.
    child.wait(0.5s).down(spot).wait(1.2s).up(spot).wait(0.5s);
    EXPECT_EQ(child.countSeen(kPrompt), 1);
    child.tap("x1.png").wait(0.5s);
    EXPECT_FALSE(child.sees(kPrompt));
}

TEST_P(Map, ThePromptBlocksTheMapClosesAndLeadsToTheGamesWithAPrize) {
    Player child{onTheMap(2, 1, 12).on(GetParam())};
    const Point corner = windowSize().at(0.99f, 0.5f);
    const Rgba bright = child.wait(1.3s).pixel(corner);
    child.tap(onMap({270, 216})).wait(0.3s).tap("anniu8.png").tap(onMap({378, 32}));
    // The corner has lost more than half its green, so the prompt still shades the map after the
    // two taps behind it.
    EXPECT_LT(child.pixel(corner).g, bright.g / 2);

    // Closing right after the games button wins: a second later the map is still there and no
    // prize is held.
    child.tap("ui_mini_an_1.png").tap("x1.png").wait(1s);
    EXPECT_TRUE(child.sees("ui_car_1.png") && !child.sees(kPrompt));
    EXPECT_EQ(heldPrize(), nullptr);

    child.tap(onMap({270, 216})).wait(0.3s).tap("ui_mini_an_1.png").waitForClass("MiniGameMainPage");
    // The prize carries the name of the setting that onTheMap() stores for a won key.
    EXPECT_EQ(heldPrize()->getKeyName(), "LEVEL_2_MINI");
    EXPECT_EQ(heldPrize()->getBoxNum(), 2);
    EXPECT_TRUE(child.asked("logFlurryEvent(MiniGamesToUnlockLevels)"));
}

}  // namespace
