// Level 4: choosing a fingertip, steering its skin under the lens and cleaning it.
#include "Classes/salon/hand/microscope/MRB_MicroscopeTestScene.h"
#include "tests/microscope/Examining.h"

using namespace microscope;

ON_EVERY_SCREEN(Microscope);

TEST_P(Microscope, AllTwelveCanBeSteeredIntoViewAndCleanedAndTheLevelEnds) {
    Player child{atLevel(4).on(GetParam())};
    examine(child, 0);
    std::size_t left = 12;
    for (const auto& [kind, tool] : kCures) {
        for (Node* item : dirtLeft(child, kind)) {
            steerTo(child, item);
            // The item has to be well inside the lens, not just at its rim: with a lens 100 wide,
            // its middle may be less than 42 from the lens's middle, where the rim is at 50.
            EXPECT_LT(glm::distance(child.at(item), child.at(kLens)), 0.42f * child.box(kLens).width) << kind;
            useOn(child, tool, item);
            // The count covers every kind, not just the one being cleaned, and is lowered before
            // the comparison: the first item must leave exactly 11. A tool that took a second item
            // along would fail here.
            ASSERT_EQ(dirtLeft(child).size(), --left) << item->imageName();
        }
    }
    // Dirt whose name fits no row of kCures would never be visited and would show up here as a
    // remainder.
    EXPECT_EQ(left, 0u);

    goBack(child);
    child.tap(kNext).waitForClass("MRB_MicroscopeDisplayScene");
    EXPECT_TRUE(child.sees("boy1.png"));
    EXPECT_TRUE(child.sees("shoubei.png"));
    EXPECT_FALSE(child.sees("tip.png"));
    // The flag is read after a restart, so it has to have been stored and not just held in memory.
    child.restart();
    EXPECT_TRUE(child.storedBool("LEVEL_4_PASSED"));
}

TEST_P(Microscope, PanningChangesOnlyTheLensAndNeverShowsTheSkinsEdge) {
    Player child{atOverview().on(GetParam())};
    examine(child, 2);
    // Taken once, before the first push, so all four corners are compared with the same untouched
    // picture.
    const Image before = child.screenshot();
    const Point middle = child.at(kLens);
    const float radius = child.box(kLens).width / 2;

    for (const Point& corner : {Point{1, 1}, Point{1, -1}, Point{-1, -1}, Point{-1, 1}}) {
        push(child, corner, 2s);
        const Image after = child.screenshot();
        const Rect skin = child.box(kSkin);
        // The skin moves against the knob. For corner (1, 1), a skin centre at (-80, -60) from the
        // lens gives -140 and passes; one that had hardly moved would give about 0.
        EXPECT_LT(glm::dot(skin.center() - middle, corner), -100) << "the view follows the knob";
        int strayPixels = 0;
        for (Point point{2, 2}; point.y < windowSize().height; point.y += 4) {
            for (point.x = 2; point.x < windowSize().width; point.x += 4) {
                if (child.box("ui_gift.png").grown(12).contains(point)) continue;
                const Rgba pixel = Player::pixelOf(after, point);
                const bool changed = pixel != Player::pixelOf(before, point);
                // A pixel may differ only if it lies within the lens's circle and the skin covers
                // it.
                const bool mayChange = glm::distance(point, middle) < radius && skin.contains(point);
                // Pure black counts as stray wherever it is, even inside the lens. Borrowing the
                // pixel's own alpha leaves just the three colours to compare.
                strayPixels += (changed && !mayChange) || pixel == Rgba{0, 0, 0, pixel.a};
            }
        }
        EXPECT_EQ(strayPixels, 0);
    }
}

TEST(MicroscopeView, WhatWasCleanedStaysSoForThatFingertipAndThatVisitOnly) {
    Player child{atOverview()};
    examine(child, 1);
    useOn(child, "xiguan.png", child.get("zangdongxi2.png"));
    // A rub of 10, against the 60 of useOn, leaves the item partly faded. The assertion after it
    // makes sure that filing had begun, as the later check for full opacity would otherwise prove
    // nothing.
    child.drag("moshabang.png").stride(1000).onto("huizhijia1.png").rub(10);
    ASSERT_LT(child.get("huizhijia1.png")->opacity(), 255);
    goBack(child.waitFor(kBack));

    examine(child, 4);
    EXPECT_EQ(dirtLeft(child).size(), 12u);
    goBack(child);

    examine(child, 1);
    // One less than 12: the sucked-up item stays away, while the half-filed one is back and
    // counted.
    EXPECT_EQ(dirtLeft(child).size(), 11u);
    EXPECT_FALSE(child.sees("zangdongxi2.png"));
    EXPECT_EQ(child.get("huizhijia1.png")->opacity(), 255) << "half-done filing is forgotten";

    // A new scene starts with nothing remembered, even for the same fingertip.
    child.open(MRB_MicroscopeOperateScene::scene());
    examine(child, 1);
    EXPECT_EQ(dirtLeft(child).size(), 12u);
}

TEST(MicroscopeView, AToolCleansOnlyItsOwnDirtAndOnlyInView) {
    Player child{atOverview()};
    examine(child, 0);
    useOn(child, "yaogao1.png", child.get("zangdongxi2.png"));
    // Being inside the window rules out that the next attempt fails just because the item is off
    // the screen. The tool is the right one this time, so what protects the crack is that it is
    // not under the lens.
    ASSERT_THAT(child.box("liefeng1.png"), IsInWindow());
    useOn(child, "yaogao1.png", child.get("liefeng1.png"));
    EXPECT_EQ(dirtLeft(child).size(), 12u);
}

TEST(MicroscopeView, TheKnobHasADeadZoneAShortTravelAndAWhir) {
    Player child{atOverview()};
    examine(child, 0);
    const Point middle = child.at(kKnob);
    const Point skin = child.at(kSkin);
    auto knob = child.drag(kKnob);
    // An offset of 3 is held for 1.6 seconds and must not move the skin at all.
    knob.stride(3).by({3, 0}).wait(1.6s);
    EXPECT_THAT(child.at(kSkin), IsNear(skin));
    // The finger is now 3 - 60 = -57 from where it took hold, but the knob stops 9 from its
    // middle.
    knob.by({-60, 0});
    EXPECT_THAT(child.at(kKnob), IsNear(middle - Point{9, 0}));

    knob.release().wait(3s);
    EXPECT_THAT(child.at(kKnob), IsNear(middle));
    EXPECT_EQ(child.timesHeard("machine1.mp3"), 2);
}

TEST(MicroscopeView, APushStartsFromTheMiddleWhateverThePushBeforeIt) {
    Player child{atOverview()};
    examine(child, 0);
    const Point middle = child.at(kKnob);
    child.drag(kKnob).stride(3).by({-9, 0}).release().wait(1s);
    // Noted after the first push has ended, because that push to the left may itself have moved
    // the skin.
    const Point skin = child.at(kSkin);

    auto knob = child.drag(kKnob);
    knob.by({12, 0}).wait(0.5s);
    EXPECT_GE(child.at(kKnob).x, middle.x - 0.5f) << "the knob jumped back to the earlier push";
    // Pushing right moves the skin left, so a rise in x would mean that the earlier push to the
    // left still had effect.
    EXPECT_LE(child.at(kSkin).x, skin.x + 0.5f) << "the view went the wrong way";
}

TEST(MicroscopeView, TheLensCanBeSteeredInsteadOfTheSkin) {
    Player child{atOverview()};
    examine(child, 0);
    const Point middle = child.at(kLens);
    auto knob = child.drag(kKnob);
    knob.by({6, 0});
    child.find<MRB_MicroscopeTestScene>()->updateJingZiPosition();
    // With the knob held 6 to the right, a single call shifts the lens by half of that, 3.
    EXPECT_THAT(child.at(kLens), IsNear(middle + Point{3, 0}));
}

TEST_P(Microscope, StandsWholeBelowTheBannerOverEveryFingertip) {
    Player child{atOverview().on(GetParam())};
    const float bannerBottom = child.box("ui_ad.png").y;
    for (int fingertip = 0; fingertip < 5; ++fingertip) {
        child.tap(child.all("tip.png").at(fingertip)).wait(0.4s);
        const engine::Rect microscope = child.box("zl_xzl_xwj_1.png");
        EXPECT_LE(microscope.top(), bannerBottom) << "fingertip " << fingertip;
        EXPECT_LE(microscope.right(), windowSize().width) << "fingertip " << fingertip;
        // The lens has to be there before going back, so that each round starts from the overview
        // again.
        goBack(child.waitFor(kLens));
    }
}

TEST(MicroscopeOverview, IgnoresTapsWhileTheMicroscopeTravelsAndIsRestoredAfterwards) {
    Player child{atOverview()};
    const Point home = child.at("zl_xzl_xwj_1.png");
    const auto markers = child.all("tip.png");
    const Point thumb = child.at(markers[0]);
    // The second tap follows with no wait between, while the microscope is on its way to the
    // thumb, and must change nothing.
    child.tap(thumb).tap(markers[3]).wait(0.5s);
    EXPECT_FALSE(child.canGrab(kNext));
    EXPECT_EQ(child.countSeen("tip.png"), 1);
    EXPECT_TRUE(child.box("zl_xzl_xwj_2.png").contains(thumb)) << "the light falls on the fingertip";

    goBack(child.waitFor(kLens));
    EXPECT_EQ(child.countSeen("tip.png"), 5);
    EXPECT_THAT(child.at("zl_xzl_xwj_1.png"), IsNear(home));
    EXPECT_FALSE(child.sees("zl_xzl_xwj_2.png"));
}
