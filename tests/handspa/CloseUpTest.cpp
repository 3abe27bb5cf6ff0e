// The fingernail close-up, and the whole way through level 1.
#include "Classes/salon/hand/spa/MRB_HandSpaScene.h"
#include "tests/handspa/CareSteps.h"

using namespace handspa;

namespace {

constexpr auto kClipper = "tool_zjd.png";
constexpr auto kTweezers = "tool_qsp.png";
constexpr auto kLongNail = "tool_zjd_1.png";
constexpr auto kShortNail = "tool_zjd_9.png";
constexpr auto kBack = "ui_rws_1.png";
constexpr auto kLeftHangnail = "tool_dc_4.png";
constexpr auto kRightHangnail = "tool_dc_2.png";
constexpr int kSeedWithBothHangnails = 3;

/// Most of the clipper hangs below the screen, so she takes it by its jaws.
constexpr Point kClipperGrip{0.5f, 0.8f};

void clip(Player& child) {
    // The 0.9 s equal the 0.5 s and 0.4 s that the first test waits, after which the nail is short
    // and the clipper home.
    child.drag(kClipper, kClipperGrip).to(kLongNail).release().wait(0.9s);
}

/// Leaves the hangnail in mid-air.
void pull(Player& child, const char* hangnail) {
    child.drag(kTweezers).onto(child.at(hangnail));
}

void openFingerWith(Player& child, const char* hangnail) {
    // A hangnail is a child node of its finger, so its parent is what to tap, whichever finger it
    // grows on.
    child.tap(child.get(hangnail)->parent());
}

TEST(NailCloseUp, TheClipperSnipsThreeTimesOnceItHasTouchedTheNail) {
    Player child{atStep(Step::fingerChoice)};
    child.tap(finger(child, 1));
    const Point home = child.at(kClipper);

    child.drag(kClipper, kClipperGrip).by({-20, 100}).release();
    EXPECT_EQ(child.at(kClipper), home);
    EXPECT_FALSE(child.wait(1s).heard("nailclip.mp3"));

    // She touches the nail on the way and lets go elsewhere, at {10, 100}: the touch is what
    // counts, not the place of release.
    child.drag(kClipper, kClipperGrip).to(kLongNail).to({10, 100}).release().wait(0.5s);
    EXPECT_FALSE(child.canGrab(kBack));
    EXPECT_TRUE(child.sees("tool_zjd_3.png"));
    // The game is covered in mid-clip; the exact count of three afterwards shows that no snip is
    // lost or repeated.
    coverForAWhile(child);
    child.wait(0.4s);
    EXPECT_EQ(child.timesHeard("nailclip.mp3"), 3);
    EXPECT_TRUE(child.sees(kShortNail));
    EXPECT_FALSE(child.sees(kLongNail));
    EXPECT_EQ(child.at(kClipper), home);

    // It stays clipped, also on the next visit.
    child.tap(kBack).tap(finger(child, 1));
    clip(child);
    // The count runs on from the first visit, so a total that is still 3 means no new snip.
    EXPECT_EQ(child.timesHeard("nailclip.mp3"), 3);
    EXPECT_TRUE(child.sees(kShortNail));
    EXPECT_TRUE(child.sees(kClipper));
}

TEST(NailCloseUp, AFingerComesBackToItsPlaceUncutIfTheClipperWasNeverLetGo) {
    Player child{atStep(Step::fingerChoice)};
    for (int index = 0; index < 5; ++index) {
        const Ref<Node> chosen = finger(child, index);
        const Rect place = child.box(chosen);
        child.tap(chosen);
        // The close-up shows the finger's own node, not a copy, so the node chosen before can be
        // checked again after the return.
        ASSERT_EQ(child.get(kLongNail), chosen);

        // Kept in a variable and not released, the drag lasts to the end of the loop's round, so
        // she taps kBack with the clipper still in her grip.
        auto clipper = child.drag(kClipper, kClipperGrip, 1);
        clipper.to(kLongNail);
        child.tap(kBack).wait(1s);
        EXPECT_EQ(child.box(chosen), place);
        EXPECT_EQ(child.countSeen(kLongNail), 5);
    }
    EXPECT_FALSE(child.find(kSoap) || child.find(kDirt[0]));
    EXPECT_TRUE(child.canGrab(kNext));
}

TEST(NailCloseUp, TweezersPullAHangnailOffForGoodEvenIfSheLeavesAtOnce) {
    // 0.8 s is as long as the level's test waits to find the hangnail gone; after 0.1 s she leaves
    // earlier, and it must be gone all the same.
    for (auto [hangnail, pause] : {std::pair{kLeftHangnail, 0.8s}, std::pair{kRightHangnail, 0.1s}}) {
        SCOPED_TRACE(hangnail);
        Player child{atStep(Step::fingerChoice).seeded(kSeedWithBothHangnails)};
        const Ref<Node> chosen = child.get(hangnail)->parent();
        openFingerWith(child, hangnail);

        child.drag(kTweezers).onto(child.center(chosen)).wait(1s);
        EXPECT_TRUE(child.sees(hangnail));

        pull(child, hangnail);
        child.wait(pause).tap(kBack);
        EXPECT_EQ(chosen->children().size(), 1u) << "only the wiped polish is left on the finger";
    }
}

ON_EVERY_SCREEN(LevelOne);

TEST_P(LevelOne, IsPlayedFromItsCardToItsDisplayAndStartsAfreshTheNextTime) {
    Player child{atLevel(1).on(GetParam())};
    for (auto step : {scrub, rinse, dry, applyCream, removePolish}) step(child);

    // No seed is given here, so the test takes the left hangnail if there is one and otherwise
    // counts on the right one.
    const char* hangnail = child.find(kLeftHangnail) ? kLeftHangnail : kRightHangnail;
    openFingerWith(child, hangnail);
    clip(child);
    pull(child, hangnail);
    EXPECT_FALSE(child.wait(0.8s).find(hangnail));
    child.tap(kBack);
    EXPECT_FALSE(child.storedBool("LEVEL_1_PASSED"));

    child.tap(kNext).waitForClass("MRB_DisplayScene");
    EXPECT_TRUE(child.sees("ui_bgt_2.jpg"));
    EXPECT_EQ(child.countSeen(kShortNail), 1);
    EXPECT_EQ(child.countSeen(kLongNail), 4);

    child.tap("ui_done_1.png").waitForClass("MRB_SelectLevelScene");
    child.open(MRB_HandSpaScene::scene());
    for (const char* picture : kDirt) EXPECT_TRUE(child.sees(picture));
    for (const char* picture : kPolish) EXPECT_EQ(child.get(picture)->opacity(), 255);
    EXPECT_FALSE(child.find(kShortNail));
    EXPECT_FALSE(child.sees(kNext));

    // The flag was still false after the close-up; reading it after a restart shows that it was
    // stored, not just remembered.
    child.restart();
    EXPECT_TRUE(child.storedBool("LEVEL_1_PASSED"));
}

}  // namespace
