// The five care steps of the hand spa.
#include "tests/handspa/CareSteps.h"

using namespace handspa;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

namespace {

// The names come in the order of this list, which is why the tests can compare them with
// ElementsAre.
std::vector<std::string> usableTools(const Player& child) {
    std::vector<std::string> usable;
    for (const char* tool : {kSoap, kShower, kTowel, kCream, kRemover}) {
        if (child.canGrab(tool)) usable.push_back(tool);
    }
    return usable;
}

void expectShowerOff(Player& child) {
    EXPECT_FALSE(child.find(kWater));
    // Forgets the sounds heard so far, so that only new ones count. A held shower is heard twice
    // within 4.1 seconds, so one left running would show up in five.
    child.takeEvents();
    EXPECT_FALSE(child.wait(5s).heard("shower.mp3"));
}

TEST(HandSpa, EachToolWaitsForItsTurn) {
    Player child{atStep(Step::soap)};
    EXPECT_THAT(usableTools(child), ElementsAre(kSoap));
    const Point towelHome = child.at(kTowel);
    // Drags from the towel's place rather than by the tool, since it may not be grabbed yet. It
    // must not follow the finger.
    child.drag(child.center(kTowel)).by({0, 100});
    EXPECT_EQ(child.at(kTowel), towelHome);

    scrub(child);
    EXPECT_THAT(usableTools(child), ElementsAre(kSoap, kShower));
    EXPECT_EQ(child.get(kShower)->color(), kWhite);
    EXPECT_NE(child.get(kTowel)->color(), kWhite);
    rinse(child);
    EXPECT_THAT(usableTools(child), ElementsAre(kSoap, kShower, kTowel));
    dry(child);
    EXPECT_THAT(usableTools(child), ElementsAre(kCream));
    EXPECT_FALSE(child.sees(kSoap) || child.sees(kShower));
    applyCream(child);
    EXPECT_THAT(usableTools(child), ElementsAre(kCream, kRemover));

    EXPECT_FALSE(child.sees(kNext));
    EXPECT_TRUE(child.tap(finger(child, 2)).findClass("MRB_HandSpaScene"))
        << "no close-up before the care is done";
    removePolish(child);
    EXPECT_THAT(usableTools(child), ElementsAre());
    EXPECT_TRUE(child.waitUntil([&] { return child.countSeen("ui_tap_1.png") == 5; }, 1.2s));
}

TEST(HandSpa, SoapTurnsOneSpotIntoFoamForEachGrab) {
    Player child{atStep(Step::soap)};
    const Point home = child.at(kSoap);
    {
        auto soap = child.drag(kSoap);
        soap.stride(500).wait(0.3s);
        EXPECT_EQ(child.countSeen(kMark), 3);
        EXPECT_TRUE(child.sees("tsb_spa_1.png"));
        // The soap meets the third spot first and spends this grab on it, so the first spot stays
        // dirty although the soap passes over it next.
        soap.onto(kDirt[2]).onto(kDirt[0]).wait(1.6s);
    }
    EXPECT_TRUE(child.sees(kDirt[0]));
    EXPECT_FALSE(child.sees(kDirt[2]));
    EXPECT_EQ(child.countSeen(kFoam), 2);
    EXPECT_EQ(child.at(kSoap), home);
    EXPECT_FALSE(child.canGrab(kShower));

    auto soap = child.drag(kSoap);
    // One of the three spots is done, so only two are marked.
    EXPECT_EQ(child.all(kMark).size(), 2u);
    EXPECT_TRUE(soap.release().all(kMark).empty());
}

TEST(HandSpa, ShowerRunsWhileItIsHeldAndNeedsThreeMovesForAHeapOfFoam) {
    Player child{atStep(Step::shower)};
    auto shower = child.drag(kShower);
    // Each scrubbed spot carries two pieces of foam, 3 * 2 = 6. Arriving and moving one point make
    // two moves, which is not enough, so all six remain however long the shower is held there.
    shower.stride(500).onto(kDirt[0]).by({0, 1}).wait(4.1s);
    EXPECT_EQ(child.countSeen(kFoam), 6);
    EXPECT_EQ(child.timesHeard("shower.mp3"), 2);
    EXPECT_TRUE(child.find(kWater));

    // The third move washes away one heap: 6 - 2 = 4.
    shower.by({0, 1}).wait(0.6s).release();
    EXPECT_EQ(child.countSeen(kFoam), 4);
    expectShowerOff(child);
}

TEST(HandSpa, AQuickRinseEndsTheShowerOnceAndLeavesFiveDrops) {
    Player child{atStep(Step::shower)};
    auto shower = child.drag(kShower);
    shower.stride(500);
    for (const char* dirt : kDirt) shower.onto(dirt).rub(4);
    shower.wait(2s);

    EXPECT_FALSE(child.sees(kFoam));
    EXPECT_EQ(child.countSeen(kDrop), 5);
    expectShowerOff(child);
}

TEST(HandSpa, AShowerStillHeldWhenTheLastDropDriesFallsSilent) {
    Player child{atStep(Step::towel)};
    // The shower stays held while dry() drags the towel, so two touches are down at once.
    auto shower = child.drag(kShower, {0.5f, 0.5f}, 1);
    ASSERT_TRUE(child.find(kWater));
    child.takeEvents();

    dry(child);
    EXPECT_THAT(child.events().stoppedSounds, Contains("shower.mp3"));
    expectShowerOff(child);
}

TEST(HandSpa, CreamIsSqueezedOnlyOnItsMarkAndLastsForTwentySixRubs) {
    Player child{atStep(Step::cream)};
    child.drag(kCream).by({0, 200}).release().wait(2s);
    EXPECT_FALSE(child.find(kBlob));

    squeezeCream(child);
    auto rubbing = child.drag(child.center(kBlob));
    // After 26 rubs the blob is still in use and the remover still locked. One more move, even of
    // a single point, uses it up.
    rubbing.rub(26).wait(1s);
    EXPECT_FALSE(child.find("signal.png"));
    EXPECT_FALSE(child.canGrab(kRemover));

    rubbing.by({1, 0}).wait(0.3s);
    EXPECT_FALSE(child.sees(kBlob));
    EXPECT_TRUE(child.canGrab(kRemover));
}

ON_EVERY_SCREEN(HandCream);

TEST_P(HandCream, ShinesExactlyWhereTheFingerRubbedAndThenEverywhere) {
    Player child{atStep(Step::cream).on(GetParam())};
    squeezeCream(child);
    // The blob and the sign would cover the skin and spoil the comparison of the pictures.
    child.get(kBlob)->setVisible(false);
    child.get("signal.png")->setVisible(false);
    const Node* arm = child.get("body_body_1.png");
    const Point rubbed = arm->toWindow({150, 150});

    const Image plain = child.screenshot();
    // Starts one point to the left so that the only move ends exactly on the place to be measured.
    child.drag(rubbed - Point{1, 0}).by({1, 0});
    const Image once = child.screenshot();
    applyCream(child);
    const Image creamed = child.screenshot();

    // The brush is 24 points in radius, of which the inner 18 are solid.
    for (Point direction : {Point{1, 0}, Point{-1, 0}, Point{0, 1}, Point{0, -1}}) {
        // 15 points from the middle lies within the solid 18 and must look fully creamed; 27 lies
        // beyond the radius of 24 and must look untouched.
        for (auto [distance, expected] : {std::pair{15.0f, &creamed}, std::pair{27.0f, &plain}}) {
            const Point point = arm->toWindow(Point{150, 150} + direction * distance);
            SCOPED_TRACE(testing::PrintToString(point));
            // Where cream hardly changes the colour, the next check would pass whatever the brush
            // did, so the two pictures must differ clearly at this point.
            ASSERT_THAT(Player::pixelOf(creamed, point), Not(IsRgba(Player::pixelOf(plain, point), 4)));
            EXPECT_THAT(Player::pixelOf(once, point), IsRgba(Player::pixelOf(*expected, point), 2));
        }
    }
}

TEST(HandSpa, PolishFadesNailByNailAndOnlyUnfinishedNailsArePrompted) {
    Player child{atStep(Step::remover)};
    auto remover = child.drag(kRemover);
    remover.stride(500).onto(kPolish[1]).rub(10).wait(2s);
    EXPECT_EQ(child.get(kPolish[1])->opacity(), 200);
    EXPECT_EQ(child.get(kPolish[2])->opacity(), 255);

    loosenPolish(remover, child.get(kPolish[1]));
    remover.release().wait(1.2s);
    EXPECT_FALSE(child.sees(kPolish[1]));
    // Five nails less the finished one leaves four marks. They are waited for because they need
    // not all be showing at a given moment.
    EXPECT_TRUE(child.waitUntil([&] { return child.countSeen(kMark) == 4; }, 1.2s));
    EXPECT_FALSE(child.sees(kNext));
}

TEST(HandSpa, LeavingWhileTheLastNailFadesLeavesNoPolishOnIt) {
    // There are two ways out: the button, and a tap on a finger, here through the polish on its
    // nail.
    for (const char* wayOut : {kNext, kPolish[4]}) {
        Player child{atStep(Step::remover)};
        auto remover = child.drag(kRemover);
        for (const char* polish : kPolish) loosenPolish(remover, child.get(polish));
        remover.release().waitFor(kNext);
        // The polish must still be fading at this point, or leaving would interrupt nothing.
        ASSERT_TRUE(child.sees(kPolish[4]));

        child.tap(wayOut).wait(2s);
        EXPECT_EQ(child.get(kPolish[4])->opacity(), 0) << wayOut;
    }
}

TEST(HandSpa, BeingCoveredInTheMiddleOfAnyStepLosesNothing) {
    Player child{atStep(Step::soap)};
    // The scene is covered while the finger is still down, and the finger lifts only after the
    // level is back. The Drag made in each call below lives until that whole statement ends, so it
    // is still held here.
    auto interrupt = [&](Drag& drag) {
        coverForAWhile(child);
        drag.release().wait(2s);
    };

    interrupt(child.drag(kSoap).stride(500).onto(kDirt[0]).wait(0.5s));
    EXPECT_FALSE(child.sees(kDirt[0]));
    EXPECT_EQ(child.countSeen(kFoam), 2);
    scrub(child);

    // Arriving and two rubs make the three moves that clear one heap, which leaves four of the six
    // pieces.
    interrupt(child.drag(kShower).stride(500).onto(kDirt[0]).rub(2));
    EXPECT_EQ(child.countSeen(kFoam), 4);
    expectShowerOff(child);
    rinse(child);

    interrupt(child.drag(kTowel).stride(500).onto(child.all(kDrop).front()));
    EXPECT_THAT(child.countSeen(kDrop), testing::AnyOf(3, 4)) << "two drops can lie under one towel";
    dry(child);

    interrupt(child.drag(kCream).onto(kMark).wait(0.6s));
    const Point rubbed = child.center(kBlob) + Point{-20, 55};
    const Rgba plain = child.pixel(rubbed);
    child.drag(rubbed).rub(4);
    const Rgba creamed = child.pixel(rubbed);
    // If the cream did not show here, the comparison after the interruption would prove nothing.
    ASSERT_NE(creamed, plain);
    interrupt(child.drag(rubbed).rub(2));
    EXPECT_THAT(child.pixel(rubbed), IsRgba(creamed, 1));
    applyCream(child);

    interrupt(child.drag(kRemover).stride(500).onto(kPolish[0]).rub(10));
    // The same ten rubs without an interruption also end at 200.
    EXPECT_EQ(child.get(kPolish[0])->opacity(), 200);
    removePolish(child);

    coverForAWhile(child);
    // With the care done, a covered and uncovered level must still open the close-up from a
    // finger.
    EXPECT_TRUE(child.tap(finger(child, 0)).findClass("MRB_BeautyNailScene"));
}

}  // namespace
