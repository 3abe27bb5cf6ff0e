// The rules of the hand doctor's single treatments, and how the boy takes them.
#include "tests/doctor/Treatments.h"

using testing::ElementsAre;
using testing::SizeIs;

TEST(Treatments, AToolInHandShowsItsHelpMovesTheBoyAndLocksTheRest) {
    const struct {
        const char *tool, *help, *mouth;
    } cases[] = {{"bingkuai.png", "help_0.png", "boy1_mouth_2.png"},
                 {"niezi1.png", "help_4.png", "boy1_mouth_3.png"},
                 {"Xguangyi.png", "help_11.png", "boy1_mouth_3.png"}};
    // One boy goes through all three cases, so a tool that did not come home or left the others
    // locked would upset the next case too.
    Player child{atDoctor()};
    for (const auto& [tool, help, mouth] : cases) {
        SCOPED_TRACE(tool);
        // Read before the drag, because the tool must be back near this place within a second of
        // being let go.
        const Point home = child.at(tool);
        auto held = child.drag(tool, {0.9f, 0.5f});
        held.by({10, 20}).wait(0.4s);
        EXPECT_TRUE(child.sees(help));
        EXPECT_TRUE(child.sees(mouth));
        for (const char* other : {"cuozi.png", kNext, "ui_gift.png"})
            EXPECT_FALSE(child.canGrab(other)) << other;

        held.release().wait(1s);
        EXPECT_THAT(child.at(tool), IsNear(home));
        EXPECT_FALSE(child.sees(help));
        EXPECT_TRUE(child.sees("boy1_mouth_1.png"));
    }
    EXPECT_TRUE(child.waitUntil([&] { return child.sees("boy1_eye_6.png"); }, 6s)) << "he blinks again";
}

TEST(Treatments, TheSwabNeedsFourTimesTheRubbingOfTheFile) {
    Player child{atDoctor()};
    // Gives the number of moves until the injury's opacity reaches 0. The long stride makes the
    // arrival on the injury a single move, which is why the count starts at 1. After that the tool
    // is nudged right on odd counts and left on even ones, so it stays within one unit of where it
    // arrived. The limit of 200 ends the loop if the injury does not fade, and the comparison then
    // fails instead of the test hanging.
    const auto movesToRubAway = [&](const char* tool, const char* picture) {
        Node* injury = child.get(picture);
        auto held = child.drag(tool);
        held.stride(1000).onto(injury);
        int moves = 1;
        for (; injury->opacity() > 0 && moves < 200; ++moves) held.by({moves % 2 ? 1 : -1, 0});
        settle(held.release());
        return moves;
    };
    // 31 is the arrival and 30 nudges; the swab's 125 is the arrival and 124 nudges, and 4 x 31 is
    // 124.
    EXPECT_EQ(movesToRubAway("cuozi.png", "laojian.png"), 31);
    turnPage(child, kNext);
    EXPECT_EQ(movesToRubAway("yaomian.png", "cashang.png"), 125);
}

TEST(Treatments, TheBlisterTakesThreeDropsAndHastyTapsDoNotCount) {
    Player child{atDoctor()};
    touchWith(child, "diguan1.png", "hongpao.png");
    child.wait(0.3s);
    // Each round taps twice without a pause and expects one step of fading: 255 to 153, then 50,
    // then 0. If the second tap counted, the first round would already end below 153. The
    // next-page button is looked for before each drop, since it must stay away until the blister
    // is gone.
    for (const int opacity : {153, 50, 0}) {
        EXPECT_FALSE(child.sees(kNext));
        child.tap("diguan1.png").tap("diguan1.png").wait(0.7s);
        EXPECT_EQ(child.get("hongpao.png")->opacity(), opacity);
    }
    EXPECT_TRUE(child.canGrab("diguan1.png"));
}

TEST(Treatments, ASplinterWaitsForAShake) {
    Player child{atDoctor()};
    const int splinters = child.countSeen("ci.png");
    touchWith(child, "niezi1.png", "ci.png");
    // Neither a tap on the hint nor five seconds of waiting may pull the splinter out, so the
    // count is taken again before the shake.
    child.tap("tip1.png").wait(5s);
    EXPECT_TRUE(child.sees("tip1.png"));
    EXPECT_EQ(child.countSeen("ci.png"), splinters);

    settle(child.shake(0.1s));
    EXPECT_FALSE(child.sees("tip1.png"));
    EXPECT_EQ(child.countSeen("ci.png"), splinters - 1);
}

TEST(Treatments, OnlyACastOnABrokenFingerTakesItsCrackOffTheXray) {
    Player child{atDoctor()};
    const std::vector<int> cracks = takeXray(child);
    // Stops the test here if the count is wrong, since both elements are read by index below.
    ASSERT_THAT(cracks, SizeIs(2));
    // Plaster goes to the sound fingers first. With cracks 1 and 3, fingers 2 and 4 get it, and
    // the second X-ray must still show 1 and 3.
    for (int finger = 1; finger <= 4; ++finger) {
        if (std::ranges::count(cracks, finger) == 0) holdPlasterTo(child, finger);
    }
    EXPECT_EQ(takeXray(child), cracks);

    holdPlasterTo(child, cracks[0]);
    turnPage(child, kNext);
    EXPECT_THAT(takeXray(child), ElementsAre(cracks[1]));
    EXPECT_TRUE(child.canGrab(kPrev));
}

TEST(Treatments, TheGauzePointsToTheSprayUntilTheFifthPuff) {
    Player child{atDoctor()};
    turnPage(child, kNext);
    // One puff short of the five that the gauze needs, so it brings up the hint instead of staying
    // on the bite.
    sprayBite(child, 4);
    auto gauze = child.drag("shabu.png");
    gauze.onto("yayin1.png");
    EXPECT_TRUE(child.get("tip_penwu.png")->isVisible());
    settle(gauze.release());
    EXPECT_FALSE(child.get("tip_penwu.png")->isVisible());

    // Two more are tried, six in all, but the sound is heard five times: the sixth does nothing.
    sprayBite(child, 2);
    EXPECT_EQ(child.timesHeard("penwu.mp3"), 5);
    touchWith(child, "shabu.png", "yayin1.png");
    child.wait(0.3s).tap("shabu.png").wait(1s);
    EXPECT_TRUE(child.sees("shabu_2.png"));
    EXPECT_FALSE(child.sees("yayin1.png"));
}

TEST(Treatments, TheBandagesClockKeepsItsHandWhileItsFaceFades) {
    struct Case {
        const char* treatment;
        std::function<void(Player&)> give;
        bool handFades;
    };
    const Case cases[] = {
        {"bandage",
         [](Player& child) {
             sprayBite(child, 5);
             touchWith(child, "shabu.png", "yayin1.png");
             child.wait(0.3s).tap("shabu.png");
         },
         false},
        {"drip", [](Player& child) { touchWith(child, "diaopin2.png", "zhezhao.png"); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.treatment);
        Player child{atDoctor()};
        turnPage(child, kNext);
        c.give(child);
        child.waitFor("clock.png");
        // Waits until the face is well into its fade. A hand that fades along with it is below 255
        // by then, while one that stays is still at full opacity.
        ASSERT_TRUE(child.waitUntil([&] { return child.get("clock.png")->opacity() < 200; }, 4s));
        EXPECT_EQ(child.get("clock1.png")->opacity() < 255, c.handFades);
    }
}

TEST(Treatments, TheDripIsGivenOnlyOnce) {
    Player child{atDoctor()};
    turnPage(child, kNext);
    // The same touch is made twice, and the clock tells whether it took effect. Settling at the
    // end of the first round lets that drip finish, so the second is not refused merely because
    // the first is still running.
    for (const bool given : {true, false}) {
        touchWith(child, "diaopin2.png", "zhezhao.png");
        EXPECT_EQ(child.wait(1s).sees("clock.png"), given);
        settle(child);
    }
}
