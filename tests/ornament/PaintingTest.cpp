// Polish, tips and patterns in the two close-ups, judged by their pixels.
#include "tests/ornament/Decorating.h"
#include "tests/support/System.h"

// Runs the polish tests on each screen. They brush or tap as a child would, then compare pictures
// of the toe alone, which do not depend on where it is shown, or read single pixels of the window.
// Rows are reached by stepping right from the first one, so a step's number is also the number of
// steps to its row.
ON_EVERY_SCREEN(NailPainting);

TEST_P(NailPainting, ASecondColorLeavesTheFirstWhereItDidNotPass) {
    for (const NailUnderTest& nail : kNails) {
        SCOPED_TRACE(nail.level);
        Player child{atLevel(nail.level).on(GetParam())};
        openNail(child, nail.toeNumber);
        // The reset button is offered only once there is something to reset: it is missing on the
        // bare nail and there after the first strokes.
        EXPECT_FALSE(child.sees("ui_cx_1.png"));
        brushAllOver(child, child.all(kWideBottle)[1]);
        EXPECT_TRUE(child.sees("ui_cx_1.png"));

        nextRows(child, 1);
        // The dab is 15 points to the right of the place checked for the first color. The thin
        // brush must reach the one without touching the other.
        dabAt(child, child.all(kThinBottle)[2], onNail({15, 0}));
        EXPECT_THAT(child.pixel(onNail({15, 0})), IsPolish(nail.thirdThinColor));
        EXPECT_THAT(child.pixel(onNail()), IsPolish(nail.secondWideColor));
    }
}

TEST_P(NailPainting, EveryRowChangesTheNailAndNothingOutsideIt) {
    for (const NailUnderTest& nail : kNails) {
        Player child{atLevel(nail.level).on(GetParam())};
        openNail(child, nail.toeNumber);
        ToeSprite* shown = toe(nail.toeNumber);
        // The order must be that of the steps, because `step` is the index.
        const std::array tools{
            kWideBottle,  kThinBottle,     "ty_csz_jf_1.png", nail.patternIcon, nail.frenchPatternIcon,
            nail.gemIcon, nail.cartoonIcon};
        for (int step = 0; step < kStepCount; ++step) {
            SCOPED_TRACE(tools[step]);
            // Taken anew at each step, so the difference is the work of this tool alone and not of
            // those before it.
            const Image before = lookOf(shown);
            EXPECT_EQ(child.canGrab("ui_left_1.png"), step != kWidePolish);
            EXPECT_EQ(child.canGrab("ui_right_1.png"), step != kCartoon);
            // Bottles and the tip brush have to be drawn across the nail; from the patterns on, a
            // tap on the icon is enough.
            if (step <= kFrenchTip) {
                brushAllOver(child, child.get(tools[step]));
            } else {
                child.tap(tools[step]);
            }
            EXPECT_GT(changedOnNail(shown, before, lookOf(shown)), 200);
            // Paint has to stop at the nail's edge. Gems and cartoons are sprites on top of it and
            // are not held to that.
            if (step < kGem) {
                EXPECT_EQ(changedOffNail(shown, before, lookOf(shown)), 0);
            }
            if (step < kCartoon) nextRows(child, 1);
        }
    }
}

TEST_P(NailPainting, TheWorkIsTheSameWhereverItIsShown) {
    for (const NailUnderTest& nail : kNails) {
        SCOPED_TRACE(nail.level);
        Player child{atLevel(nail.level).on(GetParam())};
        openNail(child, nail.toeNumber);
        // The reference keeps the toe alive while the scenes around it change.
        const Ref<ToeSprite> shown = toe(nail.toeNumber);
        brushAllOver(child, child.all(kWideBottle)[1]);
        nextRows(child, 2);
        brushAllOver(child, child.get("ty_csz_jf_1.png"));
        const Image work = lookOf(shown);
        // Two checks are needed: `lookOf` draws the toe by itself and would pass even if the toe
        // were hidden, while the pixel is read from the window.
        auto expectTheWork = [&](const char* where) {
            EXPECT_EQ(changedOnNail(shown, work, lookOf(shown)), 0) << where;
            EXPECT_THAT(child.pixel(onNail()), IsPolish(nail.secondWideColor)) << where;
        };

        child.tap(nail.done).wait(0.1s);
        expectTheWork("overview");
        openNail(child, nail.toeNumber);
        expectTheWork("second visit");
        // The second visit opens at the tips, the row that was left, and not at the wide bottles.
        EXPECT_TRUE(child.sees("ty_csz_jf_1.png"));
        EXPECT_FALSE(child.sees(kWideBottle));

        child.tap(nail.done).wait(0.1s).tap("ui_next1.png").waitForClass("MRB_DisplayScene").wait(2s);
        expectTheWork("display");
        EXPECT_TRUE(child.storedBool(fmt::format("LEVEL_{}_PASSED", nail.level)));

        child.tap("ui_save_1.png").wait(1s);
        const auto saved = Image::decode(contentOf(*std::filesystem::directory_iterator{child.albumDir()}));
        // Stops here if the picture cannot be decoded, since the next lines dereference it.
        ASSERT_TRUE(saved);
        const glm::ivec2 pixel{onNail() * kPixelsPerPoint};
        // Window points count upwards and picture rows downwards. In a picture 960 high, a point
        // 100 pixels up is in row 960 - 1 - 100 = 859.
        EXPECT_THAT(saved->at(pixel.x, saved->height - 1 - pixel.y), IsPolish(nail.secondWideColor));
    }
}

TEST(NailPaintingAside, AFrenchTipOutlastsAVisitToTheGames) {
    Player child{atLevel(2)};
    openNail(child, 1);
    nextRows(child, 2);
    const Image bare = lookOf(toe(1));
    brushAllOver(child, child.get("ty_csz_jf_2.png"));
    const Image tipped = lookOf(toe(1));
    // Without a visible tip, the comparison at the end would pass with nothing to lose.
    ASSERT_GT(changedOnNail(toe(1), bare, tipped), 200);

    // As the gift button does.
    stage().push(Scene::create());
    child.wait(0.1s);
    // Makes sure that the close-up really left the stage, as that is what the tip has to survive.
    ASSERT_FALSE(toe(1)->isOnStage());
    stage().pop();
    child.waitFor("ui_db.png");
    EXPECT_EQ(changedOnNail(toe(1), tipped, lookOf(toe(1))), 0);
}

TEST(NailPaintingAside, ReleasingOneOfTwoBottlesSendsBothHome) {
    Player child{atLevel(2)};
    openNail(child, 1);
    const auto bottles = child.all(kWideBottle);
    const Rect home = child.box(bottles[5]);
    // The second finger keeps holding this bottle to the end of the test, because `second` lives
    // that long.
    auto second = child.drag(bottles[5], {0.5f, 0.5f}, 1);
    second.by({0, 150});
    EXPECT_FALSE(child.sees("ui_right_1.png"));
    // This drag is a temporary, so the first finger lets go at the end of the line. That alone
    // must send bottle 5 home and bring the arrows back.
    child.drag(bottles[0]).by({0, 100});
    child.wait(0.3s);
    EXPECT_EQ(child.box(bottles[5]), home);
    EXPECT_TRUE(child.canGrab(bottles[5]));
    EXPECT_TRUE(child.canGrab("ui_right_1.png"));
}

TEST(NailPaintingAside, ResetBaresTheNailAndKeepsTheRow) {
    Player child{atLevel(2)};
    openNail(child, 2);
    const Image bare = lookOf(toe(2));
    brushAllOver(child, child.get(kWideBottle));
    nextRows(child, kGem);
    // The reset has a gem to remove as well as polish, and the edit panel has to go with the gem.
    child.tap(kToenail.gemIcon).wait(0.4s).tap("ui_cx_1.png").wait(0.4s);
    EXPECT_EQ(changedOnNail(toe(2), bare, lookOf(toe(2))), 0);
    EXPECT_FALSE(child.sees("ui_cx_1.png"));
    EXPECT_FALSE(child.sees("ui_ztl_1.png"));
    EXPECT_TRUE(child.sees(kToenail.gemIcon));
}

TEST(NailPaintingAside, APatternFacesTheSameWayOnAMirroredClaw) {
    auto paintOn = [](int claw) {
        Player child{atLevel(6)};
        openNail(child, claw);
        nextRows(child, kPattern);
        for (int pattern = 1; pattern <= 8; ++pattern)
            child.tap(ornament::numbered("szj_sl_ta_ta_%d.png", pattern));
        // The paint is read in the claw's own coordinates, where the mirroring on screen does not
        // show.
        return ornament::paintOf(toe(claw), claw - 1)->readBack();
    };
    const Image plain = paintOn(2), mirrored = paintOn(3);
    const int clawWidth = 236;
    Image onScreen = mirrored;
    for (int y = 0; y < mirrored.height; ++y) {
        // Column 0 takes column 235, and so on. Reading from `mirrored` and writing to a copy
        // matters: within one picture, the second half would read columns already overwritten.
        for (int x = 0; x < clawWidth; ++x) onScreen.at(x, y) = mirrored.at(clawWidth - 1 - x, y);
    }
    // The two claws lean apart, so only what both of them cover is compared.
    auto onBoth = [&](int x, int y) {
        return x < clawWidth && plain.at(x, y).a == 255 && onScreen.at(x, y).a == 255;
    };
    EXPECT_LT(changedPixels(plain, onScreen, onBoth), 50);
}

TEST(NailPaintingAside, AMissingBackdropIsLoggedAndPlayGoesOn) {
    Player child{atLevel(2)};
    // A package of links to all but that picture.
    const auto package = child.dataDir() / "package";
    std::filesystem::create_directory(package);
    for (const auto& file : std::filesystem::directory_iterator{host::builtPackage()}) {
        const auto name = file.path().filename();
        if (name != "szj_sb_cd_1.png") std::filesystem::create_symlink(file, package / name);
    }
    engine::package().setFolder(package);
    dataFolder().open(child.dataDir());
    expectMissing("szj_sb_cd_1.png");

    // The links must be in place before this line, because opening the nail is what asks for the
    // backdrop.
    openNail(child, 1);
    EXPECT_THAT(child.events().log, testing::Contains(testing::HasSubstr("function:init line:162")));
    EXPECT_TRUE(child.canGrab(kWideBottle));
}

TEST(NailPaintingAside, AResetUnderAHeldBrushEndsItsStrokeAndBringsNoOldPolishBack) {
    for (const NailUnderTest& nail : kNails) {
        SCOPED_TRACE(nail.level);
        Player child{atLevel(nail.level)};
        openNail(child, nail.toeNumber);
        ToeSprite* shown = toe(nail.toeNumber);
        const Image bare = lookOf(shown);
        brushAllOver(child, child.get(kWideBottle));
        nextRows(child, kFrenchTip);

        Node* brush = child.get("ty_csz_jf_1.png");
        const Rect home = child.box(brush);
        auto tip = child.drag(brush);
        tip.onto(onNail());
        // The first finger still holds the brush on the nail while a second one taps reset.
        const Point reset = child.center("ui_cx_1.png");
        child.down(reset, 1).up(reset, 1);
        // The first finger goes on as if nothing had happened. The brush must stay at home and the
        // sweep must paint nothing.
        tip.stride(25).sweep(child.box(shown).grown(30), 25);
        EXPECT_EQ(child.box(brush), home);
        tip.release();
        child.wait(0.3s);
        EXPECT_EQ(changedOnNail(shown, bare, lookOf(shown)), 0);
        // The tip layer is read by itself, because paint left in it could lie hidden under the
        // cover and come up with a later stroke.
        const Image tipLayer = shown->childWithTag<RenderTexture>(kToeTipTextureTag)->readBack();
        EXPECT_TRUE(std::ranges::all_of(tipLayer.pixels, [](Rgba pixel) { return pixel.a == 0; }));
        EXPECT_TRUE(child.canGrab(brush));
    }
}
