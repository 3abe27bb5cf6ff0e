// The pet spa's six tools and its steps.
#include "tests/petspa/Grooming.h"

#include "engine/render/Renderer.h"

using namespace petspa;
using testing::ElementsAreArray;

namespace {

/// In the middle of a splash of mud that no burr covers.
Rect mudPatch(Player& child) {
    // The point is in the paw's own coordinates, so the patch follows the paw on every screen.
    return Rect::around(child.get(kPaw)->toWindow({111, 70}), {16, 16});
}

// The result keeps the order of the array below, and callers compare it in order. The lists they
// expect must therefore name the arrows first and then the tools in this same order.
std::vector<std::string> whatSheCanUse(Player& child) {
    std::vector<std::string> usable;
    for (const char* picture :
         {kPrevious, kNext, kFinish, kClipper, kSoap, kShower, kTowel, kBrush, kSpray}) {
        // What is in sight must take a touch, and what is hidden must take none.
        EXPECT_EQ(child.sees(picture), child.canGrab(picture)) << picture;
        if (child.sees(picture)) usable.push_back(picture);
    }
    return usable;
}

ON_EVERY_SCREEN(PetTools);

TEST_P(PetTools, TheClipperPullsOneBurrADragAndHoldsTheArrowsUntilItIsHome) {
    Player child{atStep(1).on(GetParam())};
    const Point home = child.at(kClipper);
    // A drag that meets no burr: the first round of the loop still has to count three.
    child.drag(kClipper).by({0, 150}).release().wait(0.4s);

    for (int left = 3; left > 0; --left) {
        ASSERT_EQ(child.countSeen(kBurr), left);
        // The places are noted before the drag, because a burr may leave its place once the
        // clipper has it. The clipper then passes over all of them, yet the next round must find
        // just one fewer.
        std::vector<Point> burrs;
        for (Node* burr : child.all(kBurr)) burrs.push_back(child.center(burr));
        auto clipper = child.drag(kClipper);
        for (Point burr : burrs) clipper.onto(burr);
        EXPECT_TRUE(child.sees("spa_tool_nzzkc.png"));
        // The arrows are still held 0.5 s after the release and free at 0.7 s, so the way home has
        // to end between the two.
        EXPECT_FALSE(clipper.release().wait(0.5s).canGrab(kNext));
        EXPECT_TRUE(child.wait(0.2s).canGrab(kNext));
        EXPECT_THAT(child.at(kClipper), IsNear(home));
    }
    EXPECT_FALSE(child.sees(kBurr));
}

TEST_P(PetTools, SoapLeavesFoamWhereItPassedAndShowerOrTowelTakeItOff) {
    for (const char* rinser : {kShower, kTowel}) {
        SCOPED_TRACE(rinser);
        Player child{atStep(2).on(GetParam())};
        const Rect patch = mudPatch(child);
        // A second patch far from the stroke, to show that the soap changes nothing where it did
        // not pass.
        const Rect elsewhere = Rect::around(child.get(kPaw)->toWindow({212, 157}), {30, 30});
        const Image muddy = child.screenshot();
        ASSERT_GT(dirtIn(patch, child), 0.9);

        child.drag(kSoap).onto(patch.center()).release().wait(0.4s);
        const Image foamy = child.screenshot();
        // The foam is told from the mud by its strong blue.
        EXPECT_GT(Player::pixelOf(foamy, patch.center()).b, 230);
        EXPECT_EQ(changeIn(elsewhere, muddy, foamy), 0);

        child.drag(rinser).by({0, 3}).release().wait(0.4s);
        EXPECT_GT(dirtIn(patch, child), 0.5) << "the foam stays until a tool reaches it";

        // The arrow is tapped straight after the release, so the rinsing has to hold on the next
        // step too.
        child.drag(rinser).onto(patch.center()).release().tap(kNext).wait(0.4s);
        EXPECT_EQ(dirtIn(patch, child), 0);
    }
}

TEST_P(PetTools, TheShowerLeavesFiveDropsForTheTowel) {
    Player child{atStep(2).on(GetParam())};
    // Two showers must still leave five drops, not ten.
    for (int time = 0; time < 2; ++time) child.drag(kShower).by({-20, 0}).release().wait(1s);
    ASSERT_EQ(child.countSeen(kDrop), 5);

    while (Node* drop = child.find(kDrop)) {
        const int before = child.countSeen(kDrop);
        child.drag(kTowel).stride(500).onto(drop).release().wait(0.9s);
        // One wipe may take several drops, so fewer is enough. If none goes, the assertion ends
        // the test, where the loop would otherwise run for ever.
        ASSERT_LT(child.countSeen(kDrop), before);
    }
}

TEST_P(PetTools, TheShowerHidesNoClawAtHomeOrWhereItComesToRest) {
    Player child{atStep(2).on(GetParam())};
    const auto expectClawsInSight = [&](const char* where) {
        // Looks at each claw in turn and finds the shower anew, so the same check serves before
        // and after it has moved.
        for (ToeSprite* claw : child.all<ToeSprite>())
            EXPECT_EQ(shareHiddenBy(child.find(kShower), claw, child), 0)
                << where << ", claw at " << claw->x();
    };
    expectClawsInSight("home");
    child.drag(kShower).by({-120, -60}).release().wait(0.5s);
    expectClawsInSight("at rest");
}

TEST_P(PetTools, BrushAndSprayEachClearTheirOwnLayerOfTheClawUnderTheirTip) {
    // Kind 0 has four toes and kind 2 has five.
    for (auto [petKind, toes] : {std::pair{0, 4}, std::pair{2, 5}}) {
        Player child{atStep(3, petKind).on(GetParam())};
        for (int index = 0; index < toes; ++index) {
            SCOPED_TRACE(fmt::format("toe {} of {}", index, toes));
            const Rect claw = clawRoot(index);
            const Image grimy = child.screenshot();
            // The long stride brings the brush to the claw in one move, and the short one then
            // covers the claw finely.
            child.drag(kBrush).stride(500).onto(claw.center()).stride(5).sweep(claw, 5).release().wait(0.4s);
            EXPECT_GT(changeIn(claw, grimy, child.screenshot()), 0.1);
            // dirtOnClaw counts grime and germs together. It stays above 0.1 after the brush
            // because of the germs, and falls below 0.005 once the spray has taken those as well.
            EXPECT_GT(dirtOnClaw(index, child), 0.1) << "the germs are left";

            child.drag(kSpray).stride(500).onto(claw.center()).stride(5).sweep(claw, 5).release().wait(1.2s);
            EXPECT_LT(dirtOnClaw(index, child), 0.005);
        }
    }
}

TEST(PetSpa, AWholeStrokeIsOnePassAndOneDrawCallAndItsReleaseOnePass) {
    Player child{atStep(2)};
    for (const char* tool : {kSoap, kShower, kTowel}) {
        auto drag = child.drag(tool);
        // Read after the tool was picked up, so that only the stroke is counted. The stride of 500
        // makes the stroke a single move.
        const auto before = renderer().totals();
        drag.stride(500).to({160, 130});
        EXPECT_EQ(renderer().totals().passes - before.passes, 1) << tool;
        EXPECT_EQ(renderer().totals().drawCalls - before.drawCalls, 1) << tool;

        // Taken anew after the stroke, so that the pass counted next belongs to the release alone.
        const long beforeRelease = renderer().totals().passes;
        drag.release().tick();
        EXPECT_EQ(renderer().totals().passes - beforeRelease, 1) << tool << ", the fur baked and trimmed";
    }
}

TEST(PetSpa, TwoToolsHeldAtOnceDoNotWashTheFurBetweenThem) {
    Player child{atStep(2)};
    const Rect between = Rect::around({140, 36}, {20, 20});
    const Image before = child.screenshot();
    auto soap = child.drag(kSoap);
    // The last argument makes this a second finger, so both tools are held at once. Were the two
    // touches mixed up, a stroke would run from one tool to the other, across the patch between
    // them.
    auto towel = child.drag(kTowel, {0.5f, 0.5f}, 1);
    soap.rub(2);
    towel.rub(2);
    EXPECT_EQ(changeIn(between, before, child.screenshot()), 0);
}

TEST(PetSpa, ShowerAndSprayRunWhileHeldAndStopHoweverTheDragEnds) {
    struct Case {
        int step;
        const char* tool;
        const char* sound;
        // Counted over the whole run, which goes on for five seconds after the release. A sound
        // that did not stop would come out higher.
        int timesInFiveSeconds;
    };
    for (const Case& held : {Case{2, kShower, "shower.mp3", 2}, Case{3, kSpray, "ranfa.mp3", 8}}) {
        for (const std::string arrow : {"", kNext, kPrevious}) {
            SCOPED_TRACE(held.tool + (" " + arrow));
            Player child{atStep(held.step)};
            // Held by finger 1, which leaves another finger free to tap an arrow in the middle of
            // the drag.
            auto drag = child.drag(held.tool, {0.5f, 0.5f}, 1);
            drag.to({160, 150}).wait(5s);
            EXPECT_TRUE(child.find<Particles>());

            if (!arrow.empty()) child.tap(arrow);
            drag.by({10, 0}).release().wait(5s);
            EXPECT_EQ(child.timesHeard(held.sound), held.timesInFiveSeconds);
            EXPECT_FALSE(child.find<Particles>());
            // An arrow takes the tool away with its step. Drops are expected only from a shower
            // that was let go without one.
            EXPECT_EQ(child.sees(held.tool), arrow.empty());
            EXPECT_EQ(child.sees(kDrop), arrow.empty() && held.step == 2);
        }
    }
}

TEST(PetSpa, ADoubleTapOnTheButtonBeforeDoneDoesNotPressDone) {
    const struct {
        const char* button;
        int step;
        bool inCloseUp;
    } ways[] = {{kNext, 3, false}, {kLeaveCloseUp, 4, true}};
    for (const auto& [button, step, inCloseUp] : ways) {
        SCOPED_TRACE(button);
        Player child{atStep(step)};
        if (inCloseUp) child.tap(toe(1)).waitFor(button);
        // Kept as a point, so that the second tap lands on whatever is there 0.15 s later and not
        // on the button by its name.
        const Point place = child.center(button);
        child.tap(place).wait(0.15s).tap(place).wait(0.3s);
        EXPECT_TRUE(child.sees(kFinish));
        EXPECT_TRUE(child.findClass("MRB_AniSpaScene"));
        EXPECT_FALSE(child.storedBool("LEVEL_5_PASSED"));

        // The Done button must not stay deaf: 0.4 s after the second tap it has to work.
        child.wait(0.1s).tap(kFinish).waitForClass("MRB_DisplayScene");
    }
}

TEST(PetSpa, TheArrowsLeadBothWaysAlsoAfterACloseUp) {
    const std::map<int, std::vector<std::string>> usable{{1, {kNext, kClipper}},
                                                         {2, {kPrevious, kNext, kSoap, kShower, kTowel}},
                                                         {3, {kPrevious, kNext, kBrush, kSpray}},
                                                         {4, {kPrevious, kFinish}}};
    Player child{atStep(1)};
    int step = 1;
    // Takes the steps in turn, each next to the one before, and picks the arrow by comparing the
    // two numbers. prompted says whether the four prompts, one per toe of the cat, are still
    // expected at step 4.
    auto walk = [&](std::initializer_list<int> steps, bool prompted) {
        for (int next : steps) {
            SCOPED_TRACE(fmt::format("from {} to {}", step, next));
            child.tap(next > step ? kNext : kPrevious).wait(0.8s);
            step = next;
            EXPECT_THAT(whatSheCanUse(child), ElementsAreArray(usable.at(step)));
            EXPECT_EQ(child.countSeen(kPrompt), step == 4 && prompted ? 4 : 0);
            // At step 4 a tap on a toe would open the close-up, and the walk could not go on.
            if (step == 4) continue;
            ASSERT_TRUE(child.tap(toe(1)).sees(kPaw)) << "no close-up before the last step";
        }
    };
    walk({2, 3, 4, 3, 2, 1, 2, 3, 4}, true);
    // Opening one close-up is enough to end the prompts, so the second walk expects none.
    child.tap(toe(0)).tap(kLeaveCloseUp).wait(0.5s);
    EXPECT_THAT(whatSheCanUse(child), ElementsAreArray(usable.at(4)));
    walk({3, 2, 1, 2, 3, 4}, false);
}

}  // namespace
