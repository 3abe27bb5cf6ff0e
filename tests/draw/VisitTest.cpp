/*
 * Follows a doodle from the drawing scene to the displays that show it and the pictures they save,
 * and checks that it keeps its place and survives. Tests go in and out with startDoodling and
 * stopDoodling, then compare window pixels or decode a file written by a display's button. The
 * rest concerns the edges of the drawing area and the ways of leaving it.
 */
#include "Classes/salon/flow/display/MRB_HandDisplayScene.h"
#include "Classes/salon/flow/display/MRB_MicroscopeDisplayScene.h"
#include "tests/draw/Doodling.h"
#include "tests/support/System.h"

namespace {

// The displays share one way of being made but differ in the pictures on their save and mail
// buttons. A further display needs just a row here to go through the tests that loop over the
// table.
constexpr struct {
    Scene* (*scene)(Node*, RenderTexture*, Node*);
    const char* save;
    const char* mail;
} kDisplays[] = {
    {MRB_DisplayScene::scene, "ui_save_1.png", "ui_mail_1.png"},
    {MRB_HandDisplayScene::scene, "ui_button_xc.png", "ui_button_yj.png"},
    {MRB_MicroscopeDisplayScene::scene, "ui_button_xc.png", "ui_button_yj.png"},
};

int countOf(const std::vector<Rgba>& pixels, Color color) {
    // Counts exact matches, so blended pixels at the edge of a stroke are left out.
    return std::ranges::count(pixels, premultiplied(color, 255));
}

/// The same to the eye. A window whose height is a fraction of a point more than whole points takes the
/// doodle out and back at a fraction of a pixel, and the edges of a stroke may come back a level lighter or
/// darker; a stroke that is lost or moves changes them by far more.
bool alike(const std::vector<Rgba>& now, const std::vector<Rgba>& before) {
    constexpr int kRounding = 1;
    return std::ranges::equal(now, before, [](Rgba a, Rgba b) {
        return std::abs(a.r - b.r) <= kRounding && std::abs(a.g - b.g) <= kRounding &&
               std::abs(a.b - b.b) <= kRounding && std::abs(a.a - b.a) <= kRounding;
    });
}

// The button has to be on show, so call this after stopDoodling. The file is read as soon as the
// tap returns, and a picture that cannot be decoded throws.
Image saved(Player& child, const char* button, const char* file) {
    return Image::decode(contentOf(child.tap(button).dataDir() / file)).value();
}

ON_EVERY_SCREEN(Doodle);

TEST_P(Doodle, StaysOnWhatItWasDrawnOnInTheDisplayAndItsPictures) {
    for (const auto& display : kDisplays) {
        Player child{onEmptyStage().on(GetParam())};
        Node* work = Node::create();
        std::vector<Node*> spots;
        for (const Point& at : {Point{70, 160}, Point{200, 330}}) {
            spots.push_back(work->add(ColorLayer::create(kPaper, 255, {5, 5})));
            spots.back()->setPosition(at);
        }
        startDoodling(child.open(display.scene(work, nullptr, nullptr)));
        for (Node* spot : spots) {
            // Makes sure the spot is in sight before it is painted, or the checks after the tap
            // would prove nothing.
            ASSERT_THAT(child.pixel(spot), IsColor(kPaper));
            child.tap(spot);
        }
        stopDoodling(child);
        for (Node* spot : spots) EXPECT_THAT(child.pixel(spot), IsColor(kFirstPencil, 40));
        for (const Image& picture :
             {saved(child, display.save, "album/0.png"), saved(child, display.mail, "screen.png")}) {
            // One tap has to cover a whole 5 by 5 spot, so a doodle shifted in the picture would
            // leave some paper colour showing.
            EXPECT_EQ(countOf(picture.pixels, kPaper), 0);
            for (Node* spot : spots) {
                // Window points grow upwards and image rows downwards, hence the flip: in a
                // picture 960 pixels high, y 320 is row 639.
                const glm::ivec2 pixel = child.center(spot) * kPixelsPerPoint;
                EXPECT_THAT(picture.at(pixel.x, picture.height - 1 - pixel.y), IsColor(kFirstPencil));
            }
        }
    }
}

TEST_P(Doodle, HasNoBareBandAndLosesNoStrokeAtItsEdges) {
    for (const auto& display : kDisplays) {
        Player child{onEmptyStage().on(GetParam())};
        startDoodling(child.open(display.scene(nullptr, nullptr, nullptr)));
        // With no work given, pure black would be an area that nothing was drawn on.
        EXPECT_EQ(countOf(drawingArea(child), kBlack), 0);
        // The strip kept free for a banner shows the band that tops the levels, not bare grey.
        const Image screen = child.screenshot();
        for (float x = 4; x < windowSize().width; x += 16) {
            EXPECT_THAT(Player::pixelOf(screen, {x, windowSize().height - 25}),
                        testing::Not(IsColor({128, 128, 128})))
                << x;
        }

        // Five points below the 110 that the top bar takes up.
        const float top = windowSize().height - 115;
        int painted = 0;
        for (const Point& corner : {Point{8, 8}, Point{312, 8}, Point{8, top}, Point{312, top}}) {
            stopDoodling(child.tap(corner));
            const int now = countOf(saved(child, display.mail, "screen.png").pixels, kFirstPencil);
            // Earlier dabs stay in the picture, so the count has to climb with each corner. If the
            // first leaves 300 pixels, the second must bring it above 400, which fails when a dab
            // is cut off or an older one is lost.
            EXPECT_GT(now, painted + 100) << testing::PrintToString(corner);
            painted = now;
            startDoodling(child);
        }
    }
}

TEST_P(Doodle, IsTheSameAfterTenVisitsAPauseAndALostContext) {
    Player child{doodling().on(GetParam())};
    stroke(child, {20, 20}, {300, 290});
    stroke(closePicker(choosePen(take(child, Tool::pen), highlighter)), {300, 30}, {40, 250});
    const auto drawn = drawingArea(child);
    // Guards against comparing two empty drawings, which would match whatever was lost.
    ASSERT_GT(countOf(drawn, kFirstPencil), 1000);

    child.pause();
    child.resume();
    child.loseContext();
    EXPECT_TRUE(alike(drawingArea(child), drawn));
    for (int visit = 0; visit < 10; ++visit) {
        stopDoodling(child);
        // The context is lost once while the display is on show, whereas the loss above happened
        // in the drawing scene.
        if (visit == 5) child.loseContext();
        startDoodling(child);
    }
    // Compared with the first drawing, not the previous visit's, so small shifts that add up over
    // ten visits are noticed.
    EXPECT_TRUE(alike(drawingArea(child), drawn));
}

TEST(TopBar, NothingThatBeginsOnItIsDrawn) {
    Player child{doodling()};
    const auto blank = drawingArea(child);
    const float bar = windowSize().height - 78;  // beside the buttons, on the bar's painted palette
    // Starts and ends on the bar, whereas the next stroke starts there and runs down into the
    // drawing area.
    stroke(child, {250, bar}, {300, bar - 20});
    stroke(child, {280, bar}, {280, 150});
    EXPECT_TRUE(drawingArea(child) == blank);
    stopDoodling(child);
    // The screen comparison leaves out the rows under the bar, so paint hidden there would come to
    // light only in these pictures.
    for (const auto& [button, file] :
         {std::pair{"ui_save_1.png", "album/0.png"}, {"ui_mail_1.png", "screen.png"}})
        EXPECT_EQ(countOf(saved(child, button, file).pixels, kFirstPencil), 0) << file;
}

TEST(Leaving, TwiceInOneFrameLeavesOnce) {
    Player child{showingPaper()};
    for (const bool withButton : {false, true}) {
        // Clears the events so far, so that the count below covers this round's leaving alone.
        startDoodling(child).takeEvents();
        const Point button = child.center("draw_zfh1.png");
        if (withButton) child.down(button);
        child.back();
        // The first round presses back twice. The second holds the button, presses back and then
        // lets go, so both ways out fall together. The cast is there because back returns nothing
        // and both branches must have the same type.
        withButton ? void(child.up(button)) : child.back();
        EXPECT_TRUE(child.wait(0.1s).canGrab("ui_draw_button1.png"));
        EXPECT_EQ(child.timesAsked("endFlurryTimedEvent(DrawScene)"), 1);
    }
}

TEST(Leaving, TheBackKeyClosesAPickerFirst) {
    for (const Tool tool : {Tool::pen, Tool::stamp}) {
        Player child{doodling()};
        // The first back may close just the picker and must leave the drawing scene in place; the
        // second one leaves it.
        take(child, tool).back();
        EXPECT_FALSE(child.wait(0.5s).sees("draw_gbbtn.png"));
        EXPECT_TRUE(child.findClass("DrawScene"));
        child.back();
        EXPECT_TRUE(child.wait(0.1s).findClass("MRB_DisplayScene"));
    }
}

}  // namespace
