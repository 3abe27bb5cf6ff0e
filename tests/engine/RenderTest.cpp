/*
 * Draws small generated pictures and paintings and checks the pixels that come out, along with
 * draw calls, texture memory and the log. Most tests build a scene or paint on a canvas() that
 * covers the window, then read single pixels, which paints the stage, or read the painting itself
 * back. The later tests lay paint over a green lawn, or compare a painting with a reference, to
 * show that work and memory saved by the renderer never change the picture. Points count from the
 * bottom left, picture pixels from the top left at two to a point.
 */
#include "tests/engine/EngineBench.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Rendering : public EngineBench {
protected:
    /// Red above blue.
    std::string flag(Size size = {20, 20}) {
        // The rows are pixels, two to a point, so y < size.height is the upper half: of 40 rows
        // for 20 points, rows 0 to 19 are red.
        return picture("flag.png", size, [size](int, int y) { return y < size.height ? kRed : kBlue; });
    }
    std::string chessboard(Size size) {
        return picture("chess.png", size, [](int x, int y) { return (x + y) % 2 ? kRed : kBlue; });
    }
    RenderTexture* canvas() {
        // The scene holds the new canvas. A test that takes it out of the scene and goes on using
        // it needs a Ref of its own.
        RenderTexture* made = scene->add(RenderTexture::create({100, 100}));
        made->setPosition({50, 50});
        return made;
    }
};

TEST_F(Rendering, PicturesAreUprightAndTextureRectanglesStartAtTheTop) {
    Sprite* sprite = scene->add(Sprite::create(flag()));
    sprite->setPosition({50, 50});
    EXPECT_EQ(pixel({50, 55}), kRed);
    EXPECT_EQ(pixel({50, 45}), kBlue);

    sprite->setTextureRect({0, 0, 20, 10});
    // The rectangle takes the red upper half only, and the sprite now spans 45 to 55. The point at
    // 47 lay in the blue half before.
    EXPECT_EQ(pixel({50, 47}), kRed);
    sprite->setTexture(picture("large.png", {60, 60}, kGreen));
    // A new texture leaves the rectangle as it was, so the size stays 20 by 10 although the
    // picture is 60 by 60.
    EXPECT_EQ(sprite->size(), (Size{20, 10}));
    sprite->setOpacity(128);
    EXPECT_EQ(pixel({50, 50}), (Rgba{0, 128, 0, 255}));
}

TEST_F(Rendering, SheetsGiveFramesByNameUntilTheyAreUnloaded) {
    flag();
    file("sheet.plist", R"(<plist><dict><key>image</key><string>flag.png</string><key>frames</key><dict>
        <key>low.png</key><dict><key>x</key><integer>0</integer><key>y</key><integer>20</integer>
        <key>width</key><integer>40</integer><key>height</key><integer>20</integer></dict></dict></dict></plist>)");
    pictures().loadSheet("sheet.plist");
    Sprite* sprite = scene->add(Sprite::createFromFrame("low.png"));
    // The sheet counts in pixels from the top: 40 by 20 of them, starting at row 20, are the blue
    // lower half, 20 by 10 points.
    EXPECT_EQ(sprite->size(), (Size{20, 10}));
    EXPECT_EQ(pixel({2, 2}), kBlue);

    pictures().unloadSheet("sheet.plist");
    EXPECT_FALSE(sprite->showFrame("low.png"));
    // Unloading the sheet takes away the frame's name, not the texture that the sprite still
    // shows. The sprite has to go before the purge can bring the bytes down to 0.
    sprite->removeFromParent();
    tick();
    pictures().purgeUnused();
    tick();
    EXPECT_EQ(renderer().textureBytes(), 0u);
}

TEST_F(Rendering, MissingAndDamagedFilesAreLoggedAndSkipped) {
    const std::string whole = *package().read(chessboard({20, 20}));
    file("cut.png", whole.substr(0, whole.size() / 2));
    file("noise.jpg", "\xFF\xD8 noise");
    file("bad.plist", "<plist><dict><key>");
    // The missing picture is asked for twice but stands in the log once.
    for (const char* name : {"none.png", "none.png", "cut.png", "noise.jpg"}) {
        EXPECT_FALSE(scene->add(Sprite::create(name))->texture()) << name;
    }
    scene->add(Particles::create("bad.plist"));
    tick();
    EXPECT_EQ(pixel({1, 1}), kBackdrop);
    EXPECT_THAT(log, ElementsAre(HasSubstr("none.png"), HasSubstr("cut.png"), HasSubstr("noise.jpg"),
                                 HasSubstr("bad.plist")));
}

TEST_F(Rendering, DamageDeepInAFileIsLoggedOnceAndNothingIsDrawn) {
    std::string bytes = *package().read(chessboard({20, 20}));
    // Overwrites the first eight bytes of the packed pixels and keeps the length, so the header
    // before them still reads well and the damage shows only when the pixels are unpacked.
    bytes.replace(bytes.find("IDAT") + 4, 8, "scrawled");
    file("scrawled.png", bytes);
    scene->add(Sprite::create("scrawled.png"));
    tick();
    EXPECT_EQ(pixel({1, 1}), kBackdrop);
    EXPECT_EQ(pixel({3, 1}), kBackdrop);
    EXPECT_THAT(log, ElementsAre(HasSubstr("scrawled.png")));
}

TEST_F(Rendering, OneBrushPaintsAWholeStrokeInOneDrawCall) {
    RenderTexture* paper = canvas();
    Sprite* brush = patch(kRed, {});
    const long before = renderer().totals().drawCalls;
    {
        const RenderTexture::Pass pass{paper};
        for (int x = 10; x < 90; ++x) {
            brush->setPosition({x, 20});
            pass.draw(brush);
        }
    }
    // Read after the block has closed the pass. Eighty draws of one moving sprite must have gone
    // to the card together.
    EXPECT_EQ(renderer().totals().drawCalls - before, 1);
    EXPECT_THAT((std::array{pixel({10, 20}), pixel({88, 20}), pixel({50, 80})}),
                ElementsAre(kRed, kRed, kBackdrop));
}

TEST_F(Rendering, AnEraserRubsOutAndAMaskClipsWithItsClearTexels) {
    RenderTexture* paper = canvas();
    paper->clear(kGreen);
    Sprite* eraser = patch(kRed, {10, 90});
    eraser->setBlend(kBlendErase);
    Sprite* mask =
        Sprite::create(picture("mask.png", {60, 60}, [](int x, int) { return x < 20 ? kRed : Rgba{}; }));
    mask->setPosition({50, 40});
    mask->setBlend(kBlendMask);
    paper->paint({eraser, mask});
    EXPECT_THAT((std::array{pixel({10, 90}), pixel({25, 40}), pixel({75, 40}), pixel({90, 40})}),
                ElementsAre(kBackdrop, kGreen, kBackdrop, kGreen));
}

TEST_F(Rendering, PassesNestAndUseANodesOwnTransformOnly) {
    RenderTexture* outer = canvas();
    RenderTexture* inner = RenderTexture::create({20, 20});
    inner->setPosition({80, 80});
    Node* moved = Node::create();
    moved->setPosition({500, 500});
    Sprite* hidden = patch(kRed, {50, 50});
    hidden->setVisible(false);
    {
        const RenderTexture::Pass pass{outer};
        // The patch is drawn at its own {20, 20}; were its parent's {500, 500} added, it would
        // fall off the canvas.
        pass.draw(moved->add(patch(kGreen, {20, 20})));
        // Opens and closes a pass of its own while the outer one is open, and the outer pass must
        // go on unharmed. The blue patch fills the lower left quarter of inner, which lies from 70
        // to 90: blue at 75, clear at 85.
        inner->paint({patch(kBlue, {5, 5})});
        pass.draw(inner);
        pass.draw(hidden);
    }
    EXPECT_THAT((std::array{pixel({20, 20}), pixel({75, 75}), pixel({85, 85}), pixel({50, 50})}),
                ElementsAre(kGreen, kBlue, kBackdrop, kBackdrop));
}

TEST_F(Rendering, CopiesOfARenderTextureNeitherBlurNorDrift) {
    Ref original = canvas();
    Sprite* board = Sprite::create(chessboard({40, 40}));
    board->setPosition({30, 60});
    original->paint({board});
    const Image first = original->readBack();
    for (int copies = 0; copies < 10; ++copies) {
        RenderTexture* copy = canvas();
        // Puts the source 0.4 and 0.8 of a pixel off the grid. On a chessboard of single pixels
        // the least blending or shift shows, and ten copies in a row would add it up.
        original->setPosition({50.2f, 50.4f});
        copy->paint({original});
        original = copy;
    }
    EXPECT_TRUE(original->readBack().pixels == first.pixels);
}

TEST_F(Rendering, ShrunkenPicturesDoNotShimmer) {
    Sprite* board = Sprite::create(chessboard({90, 90}));
    board->setPosition({50, 50});
    RenderTexture* painted = canvas();
    painted->paint({board});
    for (Node* shown : std::array<Node*, 2>{painted, board}) {
        // At 1 / 6.3 the squares are far smaller than a pixel, so an even mixture of red and blue
        // must come out, about 128 of red. Picking single texels would give values near 0 or 255
        // that change from place to place.
        scene->add(shown)->setScale(1 / 6.3f);
        for (const float x : {47.f, 48.5f, 50.f, 52.f}) EXPECT_NEAR(pixel({x, 51}).r, 128, 8);
    }
}

TEST_F(Rendering, AShrunkenCanvasShowsFreshPaintAlsoAfterALostContext) {
    RenderTexture* paper = scene->add(canvas());
    paper->setScale(1 / 6.3f);
    for (const Rgba color : {kRed, kGreen}) {
        paper->clear(color);
        EXPECT_EQ(pixel({50, 50}), color);
    }
    // This blue is not shown before the context goes, so whatever is used to draw the canvas small
    // has to be made anew from the paint that was kept.
    paper->clear(kBlue);
    loseContext();
    EXPECT_EQ(pixel({50, 50}), kBlue);
}

// A painting takes room on the card only where something has been drawn, and grows as drawing spreads.
// The reference has been filled once, so it holds all of itself.
TEST_F(Rendering, APaintingThatTakesRoomAsItIsDrawnOnShowsAndKeepsTheSameAsAWholeOne) {
    const Ref whole = canvas();
    whole->clear(kGreen);
    whole->clear();
    const std::size_t wholeBytes = renderer().textureBytes();
    const Ref grown = canvas();
    // A canvas takes no memory until something is drawn on it.
    EXPECT_EQ(renderer().textureBytes(), wholeBytes);
    // The eraser covers 7 to 17 and the red patch 5 to 15, so red is left at 6 and gone at 10.
    Sprite* eraser = patch(kRed, {12, 12});
    eraser->setBlend(kBlendErase);
    RenderTexture* blank = RenderTexture::create({10, 10});  // never drawn on: a mask of it clears
    blank->setPosition({90, 90});
    blank->sprite()->setBlend(kBlendMask);

    for (RenderTexture* paper : {whole.get(), grown.get()}) {
        const std::size_t before = renderer().textureBytes();
        paper->paint({patch(kRed, {10, 10}), eraser});
        if (paper == grown) {
            // The eraser reaches 2 points beyond the red, but rubbing out where nothing is must
            // not make the painting grow: that would take 24 by 24 pixels even without a rim.
            EXPECT_LE(renderer().textureBytes() - before, 22u * 22 * 4);  // 20 by 20 pixels, and a clear rim
        }
        // Blue covers 80 to 90 and the blank mask 85 to 95, so 82 stays blue and 88 is cleared.
        // The patch also lies far from the first one, and the clear room between them has to read
        // as clear.
        paper->paint({patch(kBlue, {85, 85}), blank});
        paper->removeFromParent();
    }
    EXPECT_TRUE(grown->readBack().pixels == whole->readBack().pixels);

    const auto shown = [this](RenderTexture* paper, float scale) {
        paper->setScale(scale);
        scene->add(paper);
        std::vector<Rgba> pixels;
        for (const Point& at : {Point{6, 6}, {10, 10}, {82, 82}, {88, 88}, {50, 50}, {40, 40}, {70, 70}}) {
            // The canvas shrinks about its middle at 50, so each sample moves with it: at scale
            // 0.3 the point 6 is looked for at 50 - 44 * 0.3 = 36.8.
            pixels.push_back(pixel(50.0f + (at - 50.0f) * scale));
        }
        // Taken out again so that the next painting is seen alone.
        paper->removeFromParent();
        return pixels;
    };
    EXPECT_THAT(shown(grown, 1),
                ElementsAre(kRed, kBackdrop, kBlue, kBackdrop, kBackdrop, kBackdrop, kBackdrop));
    for (const float scale : {1.0f, 0.3f, 0.15f}) EXPECT_EQ(shown(grown, scale), shown(whole, scale));
    loseContext();
    EXPECT_TRUE(grown->readBack().pixels == whole->readBack().pixels);
}

TEST_F(Rendering, APaintingThatTakesTheRoomOfOneThatHasGoneStartsClear) {
    canvas()->paint({patch(kRed, {10, 10})});
    canvas()->clear(kRed);
    tick();
    // The red paintings have to be gone before the new canvas is made, so that it can be given
    // their room.
    scene->removeAllChildren();
    tick();
    for (const Size size : {Size{10, 10}, Size{100, 100}}) {
        Sprite* glaze = patch(kGreen, {50, 50}, size);
        glaze->setOpacity(128);
        RenderTexture* paper = canvas();
        paper->paint({glaze});
        // A half opaque green over clear gives exactly this. Red left behind by an earlier
        // painting would show through the glaze in the red and alpha channels. The small glaze and
        // the full one make the painting take different amounts of room.
        EXPECT_EQ(paper->readBack().at(100, 100), (Rgba{0, 128, 0, 128})) << size.width;
    }
}

TEST_F(Rendering, TwoPaintingsTradeWhatTheyHoldAlsoWhereTheyAreShownSmall) {
    RenderTexture* red = canvas();
    red->paint({patch(kRed, {50, 50}, {60, 60})});
    RenderTexture* blue = RenderTexture::create({100, 100});
    blue->setPosition({50, 50});
    blue->paint({patch(kBlue, {80, 80}, {30, 30})});
    red->setScale(1 / 6.3f);
    // Shows red small once before the trade, so that anything kept for drawing it at that size is
    // out of date afterwards.
    EXPECT_EQ(pixel({50, 50}), kRed);
    const Image before[] = {red->readBack(), blue->readBack()};

    red->takeOver(blue);
    EXPECT_TRUE(red->readBack().pixels == before[1].pixels);
    EXPECT_TRUE(blue->readBack().pixels == before[0].pixels);
    EXPECT_EQ(pixel({50, 50}), kBackdrop);
    // The blue patch reaches from 65 to 95, which at this scale is about 52.4 to 57.1 in the
    // window. So 54 is blue, while the middle, which was red, is clear.
    EXPECT_EQ(pixel({54, 54}), kBlue);
}

TEST_F(Rendering, ARepeatingStripIsSharpAMillionPointsAlong) {
    Sprite* strip = scene->add(
        Sprite::create(picture("stripes.png", {16, 16}, [](int x, int) { return x < 16 ? kRed : kBlue; })));
    strip->texture()->setRepeat(true, false);
    strip->setTextureRect({0, 0, 3'200'000, 16});
    strip->setAnchor({0, 0});
    // The window starts 1,600,000 points into the strip, exactly 100,000 repeats of 16 points, so
    // red must begin at 0. A float of that size is good only to an eighth of a point, so texture
    // places worked out plainly from it would be coarse.
    strip->setX(-1'600'000);
    EXPECT_THAT((std::array{pixel({7, 8}), pixel({9, 8}), pixel({81, 8})}), ElementsAre(kRed, kBlue, kRed));
}

TEST_F(Rendering, ASmallThingOnAClearSheetTakesLittleMemoryAndStaysInItsPlace) {
    Sprite* sheet = scene->add(Sprite::create(picture("speck.png", {64, 64}, [](int x, int y) {
        return x >= 96 && x < 112 && y >= 16 && y < 32 ? kRed : Rgba{};
    })));
    sheet->setAnchor({0, 0});
    const auto redAt = [&](Point point) { return pixel(point) == kRed; };
    // The speck lies at pixels 96 to 112 across and 16 to 32 from the top, which is 48 to 56
    // points both ways when counted from the bottom left.
    EXPECT_TRUE(redAt({48.2f, 55.8f}) && redAt({55.8f, 48.2f}));
    EXPECT_FALSE(redAt({47.5f, 52}) || redAt({52, 56.5f}) || redAt({60, 52}));
    // The whole sheet would take 128 * 128 * 4 = 65,536 bytes, while the speck alone takes 16 * 16
    // * 4 = 1,024. The bound leaves room for a rim but not for the clear rest.
    EXPECT_LT(renderer().textureBytes(), 2000u);

    sheet->setScale(0.5f);
    EXPECT_TRUE(redAt({26, 26}) && !redAt({22, 26}));

    sheet->setScale(1);
    sheet->texture()->setRepeat(true, false);
    // Starting 32 points in, the speck falls at 16 to 24 and, one repeat of 64 points later, at 80
    // to 88. The clear parts of the sheet must still count in the repeat, or the second speck
    // would come too soon.
    sheet->setTextureRect({32, 0, 100, 64});
    EXPECT_TRUE(redAt({84, 52}) && !redAt({68, 52}));
}

TEST_F(Rendering, PaintAndPicturesSurviveLostContexts) {
    RenderTexture* paper = canvas();
    paper->paint({patch(kGreen, {20, 20})});
    scene->add(patch(kRed, {80, 80}));
    EXPECT_EQ(pixel({80, 80}), kRed);
    loseContext();
    // Lost again before anything was drawn, so the paint must still be held after it has been
    // restored once. The blue patch then shows that paint added after a loss is kept too.
    loseContext();
    paper->paint({patch(kBlue, {50, 50})});
    renderer().contextRecreated();  // a new surface on the old context
    loseContext();
    EXPECT_THAT((std::array{pixel({20, 20}), pixel({50, 50}), pixel({80, 80})}),
                ElementsAre(kGreen, kBlue, kRed));
}

TEST_F(Rendering, APictureDrawnUnderPaintShowsWherePaintLetsIt) {
    RenderTexture* paper = canvas();
    paper->paint({patch(kRed, {25, 50}, {50, 100}), patch({0, 128, 0, 128}, {75, 75}, {50, 50})});
    Sprite* under = patch(kBlue, {50, 50}, {100, 100});
    under->setBlend(kBlendUnder);
    paper->paint({under});
    // Where the paint is half opaque, blue fills what is left: 255 - 128 = 127. Opaque red lets
    // none through, and bare paper shows it in full.
    EXPECT_THAT((std::array{pixel({20, 20}), pixel({80, 80}), pixel({80, 20})}),
                ElementsAre(kRed, Rgba{0, 128, 127, 255}, kBlue));
}

// Red paint of every strength goes over green here. Wherever the red is not opaque some green must show,
// so red and green add up to full strength: a pixel that falls short lost the green that lay under it.
class Hiding : public Rendering {
protected:
    Hiding() {
        Sprite* lawn = scene->add(Sprite::create(picture("lawn.png", {100, 100}, kGreen)));
        lawn->setPosition({50, 50});
    }

    /// Red, as opaque as it may be in the middle and fading out towards the rim.
    std::string dab(float side = 24, int most = 255) {
        return picture(fmt::format("dab-{}-{}.png", side, most), {side, side}, [side, most](int x, int y) {
            // The distance of the pixel's middle from the picture's middle: 0 there and 1 at the
            // sides. Alpha is full up to 0.5 and falls to 0 at 1; at 0.75 it is half. The picture
            // is 2 * side pixels wide, so side is its middle in pixels.
            const float away = glm::distance(Point{x, y} + 0.5f, Point{side, side}) / side;
            const auto alpha = static_cast<std::uint8_t>(
                std::min(std::clamp(2 * (1 - away), 0.0f, 1.0f) * 255, float(most)));
            return Rgba{alpha, 0, 0, alpha};
        });
    }

    long pixelsWithoutTheirGreen() {
        const Image shown = window();
        // Half opaque red over green gives about 128 and 127; with the green left out the sum
        // would be only 128. The 4 allows for rounding where several layers lie on each other.
        return std::ranges::count_if(shown.pixels,
                                     [](Rgba pixel) { return std::abs(pixel.r + pixel.g - 255) > 4; });
    }

    /// Pixels of the window that do not show the paper over the lawn, leaving aside those of a part of the
    /// window where something else lies over the paper. The paper covers the window, pixel for pixel.
    long pixelsNotShowing(RenderTexture* paper, const Rect& coveredByOthers) {
        const Image shown = window();
        const Image painted = paper->readBack();
        long wrong = 0;
        for (int y = 0; y < shown.height; ++y) {
            for (int x = 0; x < shown.width; ++x) {
                // The middle of the pixel in window points, with y turned to count upwards: pixel
                // 0, 0 lies at 0.25, 99.75.
                const Point middle{(static_cast<float>(x) + 0.5f) / 2,
                                   100 - (static_cast<float>(y) + 0.5f) / 2};
                if (coveredByOthers.contains(middle)) continue;
                const Rgba paint = painted.at(x, y);
                // The paint is premultiplied, so over the lawn its colours stand as they are and
                // green gains what its alpha leaves: paint with alpha 100 lets through 155.
                const Rgba over{paint.r, static_cast<std::uint8_t>(paint.g + (255 - paint.a)), paint.b, 255};
                const Rgba pixel = shown.at(x, y);
                wrong += std::abs(pixel.r - over.r) > 2 || std::abs(pixel.g - over.g) > 2 ||
                         std::abs(pixel.b - over.b) > 2;
            }
        }
        return wrong;
    }
};

TEST_F(Hiding, WhatOpaquePaintCoversIsLeftOutAndWhatShowsThroughItIsDrawn) {
    RenderTexture* paper = scene->add(canvas());
    paper->clear(kRed);
    EXPECT_EQ(pixel({50, 50}), kRed);
    // pixel() has just painted the frame that is counted. The paper hides the lawn completely, so
    // one call draws the paper alone; after the eraser has made a hole the lawn needs its own call
    // again.
    EXPECT_EQ(renderer().drawCallsOfLastFrame(), 1);

    Sprite* eraser = Sprite::create(dab());
    eraser->setBlend(kBlendErase);
    eraser->setPosition({30, 70});
    paper->paint({eraser});
    EXPECT_EQ(pixel({30, 70}), kGreen);
    EXPECT_EQ(renderer().drawCallsOfLastFrame(), 2);
    EXPECT_EQ(pixelsWithoutTheirGreen(), 0);
}

TEST_F(Hiding, NothingThatShowsIsLeftOutWhateverIsDoneToThePaintOrHowItIsShown) {
    RenderTexture* paper = scene->add(canvas());
    // Opaque in the middle and faint around it. Placed just off the pixel grid, filtering smears the faint
    // rim a pixel into the middle, and further when it is shown at half its size from a smaller copy.
    const auto plate = [this](Point at, float scale = 0.5f) {
        Sprite* sprite = Sprite::create(picture("plate.png", {64, 64}, [](int x, int y) {
            return x >= 32 && x < 96 && y >= 32 && y < 96 ? kRed : Rgba{40, 0, 0, 40};
        }));
        sprite->setPosition(at);
        sprite->setScale(scale);
        return sprite;
    };
    scene->add(plate({48.125f, 48.125f}));
    // The plate lies above the paper and hides what pixelsNotShowing() compares. It is 64 * 0.5 =
    // 32 points wide, and one point more on each side takes in its smeared edge.
    const Rect underThePlate = Rect::around({48.125f, 48.125f}, {32, 32}).grown(1);

    const auto dabAt = [this](Point at, Blend blend = kBlendNormal) {
        Sprite* sprite = Sprite::create(dab());
        sprite->setPosition(at);
        sprite->setBlend(blend);
        return sprite;
    };
    Sprite* small = dabAt({20.2f, 80.9f});
    small->setScale(0.37f);
    // Opaque in its upper half only, and then turned on its side.
    Sprite* turned =
        Sprite::create(picture("bar.png", {40, 40}, [](int, int y) { return y < 40 ? kRed : Rgba{}; }));
    turned->setPosition({55, 45});
    turned->setRotation(80);
    Sprite* faint = patch({100, 0, 0, 100}, {40.5f, 40.5f}, {30, 30});
    // The mask spans 40 to 100 across and is clear in its first 40 pixels, so it clears the paper
    // from 40 to 60 and keeps it from 60 on.
    Sprite* mask =
        Sprite::create(picture("half.png", {60, 100}, [](int x, int) { return x < 40 ? Rgba{} : kRed; }));
    mask->setPosition({70, 50});
    mask->setBlend(kBlendMask);
    Sprite* eraser = patch(kRed, {60.5f, 30}, {20, 20});
    eraser->setBlend(kBlendErase);
    Sprite* under = plate({60.125f, 60.125f}, 1);
    under->setBlend(kBlendUnder);
    RenderTexture* other = RenderTexture::create({100, 100});
    other->setPosition({50, 50});
    // Its edges fall between pixels, and the sprites drawn through it reach beyond it all round.
    const auto throughAClip = [&](Sprite* sprite) {
        const RenderTexture::Pass pass{paper};
        const auto outer = renderer().clipTo({2.75f, 40, 5.25f, 20});
        pass.draw(sprite);
        // Puts back the clip that was in force before, so that later drawing is not cut to this
        // strip.
        renderer().restoreClip(outer);
    };
    Sprite* rubber = patch(kRed, {5, 50}, {20, 40});
    rubber->setBlend(kBlendErase);
    RenderTexture* fresh = RenderTexture::create({100, 100});

    // The steps run in this order on one paper, each over what the earlier ones left, so marks
    // that have gone stale in one step can show in any later one. Trading back relies on what the
    // trade put into the other painting.
    const std::vector<std::pair<std::string_view, std::function<void()>>> steps{
        {"cleared to red", [&] { paper->clear(kRed); }},
        {"rubbed out through a clip", [&] { throughAClip(rubber); }},
        {"rubbed out along a stroke",
         [&] {
             const RenderTexture::Pass pass{paper};
             for (float x = 20; x < 60; x += 0.7f) pass.draw(dabAt({x, 30 + 0.37f * x}, kBlendErase));
         }},
        {"dabbed",
         [&] {
             paper->paint({dabAt({61.3f, 70.6f})});
         }},
        {"plated",
         [&] {
             paper->paint({plate({39.875f, 39.875f}, 1)});
         }},
        {"rubbed out hard", [&] { paper->paint({eraser}); }},
        {"dabbed small",
         [&] {
             paper->paint({small, plate({24.125f, 72.125f})});
         }},
        {"masked", [&] { paper->paint({mask}); }},
        {"glazed", [&] { paper->paint({faint}); }},
        {"added to",
         [&] {
             paper->paint({dabAt({25.5f, 25.25f}, kBlendAdd)});
         }},
        {"dabbed turned", [&] { paper->paint({turned}); }},
        {"patched",
         [&] {
             paper->paint({patch(kRed, {75, 75}, {20, 20})});
         }},
        {"traded",
         [&] {
             // The other painting is opaque from 20 to 80 with a hole in the middle, so after the
             // trade whatever the paper knows of its opaque and clear parts must have changed with
             // the paint.
             other->paint({patch(kRed, {50, 50}, {60, 60}), dabAt({50, 50}, kBlendErase)});
             paper->takeOver(other);
         }},
        {"traded back", [&] { paper->takeOver(other); }},
        {"cleared", [&] { paper->clear(); }},
        {"painted through a clip on fresh paper",
         [&] {
             // Fresh has never been drawn on, so the paper starts again with nothing, and its
             // first paint comes through a clip that cuts the patch on every side.
             paper->takeOver(fresh);
             throughAClip(patch(kRed, {5, 50}, {20, 40}));
         }},
    };
    for (const auto& [step, take] : steps) {
        take();
        // The first check finds lawn left out anywhere in the window, also under the plate; the
        // second compares the paper's own colours, so it also catches paint that is missing or out
        // of place.
        EXPECT_EQ(pixelsWithoutTheirGreen(), 0) << "after it was " << step;
        EXPECT_EQ(pixelsNotShowing(paper, underThePlate), 0) << "after it was " << step;
    }
    loseContext();
    EXPECT_EQ(pixelsWithoutTheirGreen(), 0) << "after a lost context";
}

// Of a stroke, the parts that fall where the paper is clear already change nothing, so they are left out.
// An eraser that is never quite opaque makes nothing wholly clear, so all of its stroke is drawn; but for
// the last bit of what it leaves, it rubs out the same.
TEST_F(Hiding, RubbingOutWhereThePaperIsClearIsLeftOutAndChangesNothing) {
    const auto stroke = [this](RenderTexture* paper, int most) {
        Sprite* eraser = Sprite::create(dab(40, most));
        eraser->setBlend(kBlendErase);
        const RenderTexture::Pass pass{paper};
        for (int back = 0; back < 2; ++back) {
            for (float x = 10; x < 90; x += 0.6f) {
                // On the way back x is mirrored while y climbs as before, so the second stroke
                // crosses the first in the middle and goes over paper that is already clear there.
                eraser->setPosition({back ? 100 - x : x, 20 + 0.5f * x});
                pass.draw(eraser);
            }
        }
    };
    const auto painted = [this] {
        RenderTexture* paper = canvas();
        paper->paint({patch(kRed, {30, 50}, {40, 60}), patch({90, 0, 0, 90}, {65.3f, 40.6f}, {20, 50})});
        return paper;
    };
    RenderTexture* paper = painted();
    stroke(paper, 255);
    RenderTexture* reference = painted();
    // The same stroke at 254. One full dab of it leaves 255 * 1 / 255 = 1 of the opaque paint,
    // which is why a difference of 1 is let pass below.
    stroke(reference, 254);
    const Image rubbed = paper->readBack();
    const Image expected = reference->readBack();
    long apart = 0;
    for (std::size_t at = 0; at < rubbed.pixels.size(); ++at)
        apart += std::abs(rubbed.pixels[at].a - expected.pixels[at].a) > 1;
    EXPECT_EQ(apart, 0);

    // A paper that holds nothing, all of which is on the card.
    RenderTexture* blank = canvas();
    // Filling it first makes the paper take all its room, so the eraser finds real but clear
    // pixels, and calls are saved because of what the paper holds rather than because it has no
    // room.
    blank->clear(kRed);
    blank->clear();
    const long before = renderer().totals().drawCalls;
    stroke(blank, 255);
    // Counted from after the clearing, so the whole stroke, there and back, must cost no draw
    // call.
    EXPECT_EQ(renderer().totals().drawCalls, before);
}

// A hard rubber at whole pixels leaves clear what it went over and all else as it was, also where it goes
// over its own track and where it is left out for that.
TEST_F(Hiding, AHardRubberLeavesClearWhatItWentOverAndNothingElse) {
    RenderTexture* paper = canvas();
    paper->clear(kRed);
    Sprite* rubber = patch(kRed, {}, {20, 12});
    rubber->setBlend(kBlendErase);
    std::vector<Point> track;
    for (float x = 10; x <= 90; x += 0.5f) track.push_back({x, 30});
    // This row clears 31.5 to 43.5 and the one before it 24 to 36, so they overlap, and the
    // diagonal then crosses both. All steps are half points, which is one pixel.
    for (float x = 90; x >= 10; x -= 0.5f) track.push_back({x, 37.5f});
    for (float x = 20; x <= 80; x += 0.5f) track.push_back({x, x});
    {
        const RenderTexture::Pass pass{paper};
        for (const Point& at : track) {
            rubber->setPosition(at);
            pass.draw(rubber);
        }
    }
    const Image rubbed = paper->readBack();
    long wrong = 0;
    for (int y = 0; y < rubbed.height; ++y) {
        for (int x = 0; x < rubbed.width; ++x) {
            const Point middle{(static_cast<float>(x) + 0.5f) / 2, 100 - (static_cast<float>(y) + 0.5f) / 2};
            const bool under = std::ranges::any_of(track, [&](Point at) {
                // Half the rubber's width and height. Its edges fall on multiples of 0.5 while
                // pixel middles lie a quarter off them, so no middle falls on an edge and the
                // answer is never in doubt.
                return std::abs(middle.x - at.x) < 10 && std::abs(middle.y - at.y) < 6;
            });
            // Compared without any allowance: an opaque rubber on whole pixels has no faint edge,
            // so each pixel is either wholly clear or untouched red.
            wrong += rubbed.at(x, y) != (under ? Rgba{} : kRed);
        }
    }
    EXPECT_EQ(wrong, 0);
}
}  // namespace
