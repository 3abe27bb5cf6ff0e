#include "tests/engine/EngineBench.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Rendering : public EngineBench {
protected:
    /// Red above blue.
    std::string flag(Size size = {20, 20}) {
        return picture("flag.png", size, [size](int, int y) { return y < size.height ? kRed : kBlue; });
    }
    std::string chessboard(Size size) {
        return picture("chess.png", size, [](int x, int y) { return (x + y) % 2 ? kRed : kBlue; });
    }
    RenderTexture* canvas() {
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
    EXPECT_EQ(pixel({50, 47}), kRed);
    sprite->setTexture(picture("large.png", {60, 60}, kGreen));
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
    EXPECT_EQ(sprite->size(), (Size{20, 10}));
    EXPECT_EQ(pixel({2, 2}), kBlue);

    pictures().unloadSheet("sheet.plist");
    EXPECT_FALSE(sprite->showFrame("low.png"));
    sprite->removeFromParent();
    tick();
    pictures().purgeUnused();
    tick();
    EXPECT_EQ(renderer().textureBytes(), 0u);
}

TEST_F(Rendering, MissingAndDamagedFilesAreLoggedAndSkipped) {
    const std::string whole = *files().read(chessboard({20, 20}));
    file("cut.png", whole.substr(0, whole.size() / 2));
    file("noise.jpg", "\xFF\xD8 noise");
    file("bad.plist", "<plist><dict><key>");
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
    std::string bytes = *files().read(chessboard({20, 20}));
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
        pass.draw(moved->add(patch(kGreen, {20, 20})));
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
    EXPECT_EQ(renderer().textureBytes(), wholeBytes);
    Sprite* eraser = patch(kRed, {12, 12});
    eraser->setBlend(kBlendErase);
    RenderTexture* blank = RenderTexture::create({10, 10});  // never drawn on: a mask of it clears
    blank->setPosition({90, 90});
    blank->sprite()->setBlend(kBlendMask);

    for (RenderTexture* paper : {whole.get(), grown.get()}) {
        const std::size_t before = renderer().textureBytes();
        paper->paint({patch(kRed, {10, 10}), eraser});
        if (paper == grown) {
            EXPECT_LE(renderer().textureBytes() - before, 22u * 22 * 4);  // 20 by 20 pixels, and a clear rim
        }
        paper->paint({patch(kBlue, {85, 85}), blank});
        paper->removeFromParent();
    }
    EXPECT_TRUE(grown->readBack().pixels == whole->readBack().pixels);

    const auto shown = [this](RenderTexture* paper, float scale) {
        paper->setScale(scale);
        scene->add(paper);
        std::vector<Rgba> pixels;
        for (const Point& at : {Point{6, 6}, {10, 10}, {82, 82}, {88, 88}, {50, 50}, {40, 40}, {70, 70}}) {
            pixels.push_back(pixel(50.0f + (at - 50.0f) * scale));
        }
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
    scene->removeAllChildren();
    tick();
    for (const Size size : {Size{10, 10}, Size{100, 100}}) {
        Sprite* glaze = patch(kGreen, {50, 50}, size);
        glaze->setOpacity(128);
        RenderTexture* paper = canvas();
        paper->paint({glaze});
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
    EXPECT_EQ(pixel({50, 50}), kRed);
    const Image before[] = {red->readBack(), blue->readBack()};

    red->takeOver(blue);
    EXPECT_TRUE(red->readBack().pixels == before[1].pixels);
    EXPECT_TRUE(blue->readBack().pixels == before[0].pixels);
    EXPECT_EQ(pixel({50, 50}), kBackdrop);
    EXPECT_EQ(pixel({54, 54}), kBlue);
}

TEST_F(Rendering, ARepeatingStripIsSharpAMillionPointsAlong) {
    Sprite* strip = scene->add(
        Sprite::create(picture("stripes.png", {16, 16}, [](int x, int) { return x < 16 ? kRed : kBlue; })));
    strip->texture()->setRepeat(true, false);
    strip->setTextureRect({0, 0, 3'200'000, 16});
    strip->setAnchor({0, 0});
    strip->setX(-1'600'000);
    EXPECT_THAT((std::array{pixel({7, 8}), pixel({9, 8}), pixel({81, 8})}), ElementsAre(kRed, kBlue, kRed));
}

TEST_F(Rendering, ASmallThingOnAClearSheetTakesLittleMemoryAndStaysInItsPlace) {
    Sprite* sheet = scene->add(Sprite::create(picture("speck.png", {64, 64}, [](int x, int y) {
        return x >= 96 && x < 112 && y >= 16 && y < 32 ? kRed : Rgba{};
    })));
    sheet->setAnchor({0, 0});
    const auto redAt = [&](Point point) { return pixel(point) == kRed; };
    EXPECT_TRUE(redAt({48.2f, 55.8f}) && redAt({55.8f, 48.2f}));
    EXPECT_FALSE(redAt({47.5f, 52}) || redAt({52, 56.5f}) || redAt({60, 52}));
    EXPECT_LT(renderer().textureBytes(), 2000u);

    sheet->setScale(0.5f);
    EXPECT_TRUE(redAt({26, 26}) && !redAt({22, 26}));

    sheet->setScale(1);
    sheet->texture()->setRepeat(true, false);
    sheet->setTextureRect({32, 0, 100, 64});
    EXPECT_TRUE(redAt({84, 52}) && !redAt({68, 52}));
}

TEST_F(Rendering, PaintAndPicturesSurviveLostContexts) {
    RenderTexture* paper = canvas();
    paper->paint({patch(kGreen, {20, 20})});
    scene->add(patch(kRed, {80, 80}));
    EXPECT_EQ(pixel({80, 80}), kRed);
    loseContext();
    loseContext();
    paper->paint({patch(kBlue, {50, 50})});
    renderer().contextRecreated();  // a new surface on the old context
    loseContext();
    EXPECT_THAT((std::array{pixel({20, 20}), pixel({50, 50}), pixel({80, 80})}),
                ElementsAre(kGreen, kBlue, kRed));
}

}  // namespace
