// The claw close-up, and the whole way through level 5.
#include "tests/petspa/Grooming.h"
#include "tests/support/bots/Bots.h"

using namespace petspa;

namespace {

// A fresh Player per pet walks through its toes one by one. Each claw is cut, left and cut again,
// and the second cut must have no effect.
TEST(ClawCloseUp, EveryClawOfEveryPetIsClippedOnceAndComesBackToItsPlace) {
    struct Pet {
        std::string name;
        // One letter per toe, from the left, picks the pictures expected on it: with "abba", toe 1
        // shows spa_zj_b_b_3.png once cut.
        std::string claws;
        // Toes from this index on are drawn flipped: with 3 of "abcba" these are toes 3 and 4.
        int firstMirrored;
    };
    const std::array<Pet, 4> pets{
        {{"cat", "abba", 2}, {"lion", "abba", 2}, {"bear", "abcba", 3}, {"dog", "abba", 2}}};
    // The counter doubles as petKind, so the order of the array must follow those numbers: cat 0,
    // lion 1, bear 2, dog 3.
    for (int kind = 0; const Pet& pet : pets) {
        Player child{atStep(4, kind++)};
        for (int index = 0; index < std::ssize(pet.claws); ++index) {
            SCOPED_TRACE(fmt::format("{}, toe {}", pet.name, index));
            auto picture = [&](int n) { return fmt::format("spa_zj_{0}_{0}_{1}.png", pet.claws[index], n); };
            // Measured before the tap, as the box to which the claw must return exactly.
            const Rect place = child.box(toe(index));

            child.tap(toe(index));
            ASSERT_EQ(child.find<ToeSprite>(), toe(index));
            EXPECT_TRUE(child.sees("espa_body_" + pet.name + "_1.png"));
            EXPECT_EQ(toe(index)->scaleX(), index < pet.firstMirrored ? 1 : -1);
            clip(child);
            EXPECT_TRUE(child.sees(picture(3)) && child.sees(picture(4)) && child.sees(picture(5)));
            EXPECT_FALSE(child.wait(1.6s).find(picture(5)));

            child.tap(kLeaveCloseUp);
            EXPECT_EQ(child.box(toe(index)), place);
            clip(child.tap(toe(index)));
            // clip waits 0.4 s both times. Picture 5 was in sight at this moment after the first
            // cut, so its absence now shows that nothing was cut.
            EXPECT_FALSE(child.sees(picture(5)));
            child.tap(kLeaveCloseUp);
        }
    }
}

// At x 160 a second pair of scissors shows as the preview. At 235 the preview is gone but letting
// go still cuts, and at 250 it no longer does.
TEST(ClawCloseUp, ThePreviewShowsOverTheClawAndTheCutReachesALittleFurtherRight) {
    Player child{atStep(4)};
    child.tap(toe(0));
    const Point home = child.at(kScissors);

    auto scissors = child.drag(home);
    scissors.to({160, 100});
    EXPECT_EQ(child.countSeen(kScissors), 2);
    scissors.to({250, 100}).release();
    EXPECT_EQ(child.at(kScissors), home);
    EXPECT_TRUE(child.sees("spa_zj_a_a_1.png"));

    auto again = child.drag(home);
    again.to({235, 100});
    EXPECT_EQ(child.countSeen(kScissors), 1);
    again.release().wait(0.4s);
    EXPECT_TRUE(child.sees("spa_zj_a_a_3.png"));
    EXPECT_EQ(child.countSeen(kScissors), 1);
    EXPECT_EQ(child.at(kScissors), home);
}

ON_EVERY_SCREEN(LevelFive);

TEST_P(LevelFive, KeepsAllGroomingFromItsCardToItsDisplayAndStartsAfreshTheNextTime) {
    Player child{atLevel(5).on(GetParam())};
    const Rect paw = child.box(kPaw);
    const Image scruffy = child.screenshot();
    while (child.sees(kBurr)) child.drag(kClipper).onto(kBurr).release().wait(0.7s);
    child.tap(kNext).drag(kSoap).sweep(paw, 30).release().wait(0.4s);
    child.drag(kShower).sweep(paw, 30).release().wait(0.4s);
    child.tap(kNext).wait(0.4s);
    // Toe 3 is left out, so that it can show further down that an untouched claw keeps its dirt.
    for (const char* tool : {kBrush, kSpray}) {
        for (int index : {0, 1, 2}) child.drag(tool).stride(5).sweep(clawRoot(index), 5).release().wait(0.4s);
    }
    child.tap(kNext).wait(0.8s);
    clip(child.tap(toe(1)));
    child.tap(kLeaveCloseUp);
    // The area is given in the paw's own coordinates and turned into window ones, so it fits every
    // screen.
    EXPECT_EQ(dirtIn(transformed(child.get(kPaw)->transformToWindow(), Rect{85, 2, 150, 190}), child), 0);
    EXPECT_LT(dirtOnClaw(1, child), 0.005);
    EXPECT_GT(dirtOnClaw(3, child), 0.2) << "she never cleaned this one";
    const Image groomed = child.screenshot();

    // The graphics context is lost once in a close-up and once on another page. What was painted
    // on the paw must come through both without one changed pixel.
    child.tap(toe(3)).loseContext();
    child.tap(kLeaveCloseUp).tap("ui_gift.png").waitForClass("MiniGameMainPage").loseContext();
    child.tap(shellPicture("x1.png"));
    child.waitFor(kPaw).wait(1s);
    EXPECT_EQ(changeIn(paw, groomed, child.screenshot()), 0);
    EXPECT_FALSE(child.storedBool("LEVEL_5_PASSED"));

    child.tap(kFinish).waitForClass("MRB_DisplayScene").wait(2s);
    EXPECT_TRUE(child.sees("ui_bgt_6.jpg") && child.sees("spa_zj_b_b_3.png"));
    EXPECT_FALSE(child.sees(kBurr) || child.sees(kDrop) || child.sees(kPrompt));
    EXPECT_EQ(dirtIn(Rect::around(child.center(kPaw), {80, 80}), child), 0);

    child.tap("ui_done_1.png").waitForClass("MRB_SelectLevelScene");
    child.open(MRB_AniSpaScene::scene());
    EXPECT_EQ(child.countSeen(kBurr), 3);
    EXPECT_LT(changeIn(paw, scruffy, child.screenshot()), 0.06) << "only the burrs lie a little differently";
    // Read after a restart, so the flag has to be in storage and not just in memory.
    child.restart();
    EXPECT_TRUE(child.storedBool("LEVEL_5_PASSED"));
}

}  // namespace
