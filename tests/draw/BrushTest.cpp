/*
 * Draws with each tool as a child would and judges the result by the colours of single pixels in
 * the window. Strokes mostly run along one horizontal line, so helpers can sample across it for
 * width or along it for texture. The tests on every screen cover how each brush looks, and the
 * Painting tests cover several fingers at once and the cost of a long move.
 */
#include <set>

#include "engine/render/Renderer.h"
#include "tests/draw/Doodling.h"

using testing::Not;

namespace {

constexpr Point kFrom{60, 150};
constexpr Point kTo{260, 150};
constexpr Point kMiddle{160, 150};

/// How many points across the stroke differ from the paper.
float widthOfStroke(Player& child) {
    const Image shot = child.screenshot();
    float width = 0;
    // Takes 160 samples half a point apart, each worth 0.5, so a stroke covering 12 of them is 6
    // points wide and the result cannot exceed 80.
    for (float y = -40; y < 40; y += 0.5f) {
        if (!IsColor(kPaper, 40).Matches(Player::pixelOf(shot, kMiddle + Point{0, y}))) width += 0.5f;
    }
    return width;
}

std::vector<Rgba> alongStroke(Player& child) {
    const Image shot = child.screenshot();
    std::vector<Rgba> pixels;
    // The end point is left out, which gives 400 samples from x 60 up to 259.5.
    for (Point at = kFrom; at.x < kTo.x; at.x += 0.5f) pixels.push_back(Player::pixelOf(shot, at));
    return pixels;
}

ON_EVERY_SCREEN(Brushes);

TEST_P(Brushes, DrawInTheChosenColourUnderTheFinger) {
    // Each row gives the cell to pick, the colour expected on the centre line, and the colour
    // expected at rimOffset points to either side of it.
    const struct {
        Pen pen;
        int cell;
        Color core;
        float rimOffset;
        Color rim;
    } cases[] = {{pencil, 19, {255, 120, 0}, 3, {255, 120, 0}},
                 {highlighter, 10, kWhite, 5, {255, 0, 210}},
                 {twoColour, 6, {0, 120, 255}, 4.2f, {255, 252, 0}}};
    Player child{doodling().on(GetParam())};
    Point shift{};
    for (const auto& [pen, index, core, rimOffset, rim] : cases) {
        pick(choosePen(take(child, Tool::pen), pen), index);
        stroke(child, kFrom + shift, kTo + shift);
        EXPECT_THAT(child.pixel(kMiddle + shift), IsColor(core)) << pen;
        for (const float side : {-1.0f, 1.0f}) {
            EXPECT_THAT(child.pixel(kMiddle + shift + Point{0, side * rimOffset}), IsColor(rim, 40)) << pen;
            EXPECT_THAT(child.pixel(kMiddle + shift + Point{0, side * 24}), IsColor(kPaper)) << pen;
        }
        // Strokes lie at y 150, 210 and 270, far enough apart that the paper samples 24 points
        // from a centre line miss the neighbouring stroke.
        shift.y += 60;
    }
}

TEST_P(Brushes, TheSliderSetsEachPensWidth) {
    for (const Pen pen : {pencil, highlighter, twoColour, chalk, rainbow}) {
        Player child{doodling().on(GetParam())};
        std::vector<float> widths;
        // The narrow setting has to come first: both strokes share one line and nothing is wiped
        // between them, so a wide first stroke would be measured twice.
        for (const float slide : {-100.0f, 200.0f}) {
            choosePen(take(child, Tool::pen), pen).drag("draw_tan.png").by({slide, 0});
            widths.push_back(widthOfStroke(stroke(closePicker(child), kFrom, kTo)));
        }
        EXPECT_GT(widths[0], 1) << pen;
        EXPECT_GT(widths[1], 2.5f * widths[0]) << pen;
    }
}

TEST_P(Brushes, ChalkIsGrainyAndTheRainbowKeepsChanging) {
    Player child{doodling().on(GetParam())};
    stroke(closePicker(choosePen(take(child, Tool::pen), chalk)), kFrom, kTo);
    EXPECT_THAT(alongStroke(child), testing::Contains(IsColor(kWhite, 30)));
    // White and paper must both turn up on the same line, which shows gaps in the chalk.
    EXPECT_THAT(alongStroke(child), testing::Contains(IsColor(kPaper, 60)));

    stroke(closePicker(choosePen(take(child, Tool::pen), rainbow)), kFrom, kTo);
    std::set<std::tuple<int, int, int>> hues;
    // Reduces each channel to 0 or 1, so (200, 100, 50) becomes (1, 0, 0). That leaves eight
    // possible groups, of which five must appear, and slight shading within one group does not
    // count as a change.
    for (const Rgba pixel : alongStroke(child)) hues.emplace(pixel.r / 128, pixel.g / 128, pixel.b / 128);
    EXPECT_GE(hues.size(), 5u);
}

TEST_P(Brushes, AStampLandsOnceWhereTheFingerCameDown) {
    Player child{doodling().on(GetParam())};
    // Cells count from 0 and stamp pictures from 1, so cell 23 is stamp_24.png. The finger is
    // dragged on to kTo to show that moving adds no further stamps.
    stroke(pick(take(child, Tool::stamp), 23), kFrom, kTo);
    EXPECT_TRUE(child.sees("stamp_24.png"));
    EXPECT_THAT(child.pixel(kFrom), Not(IsColor(kPaper, 40)));
    EXPECT_THAT(child.pixel(kMiddle), IsColor(kPaper));
    EXPECT_THAT(child.pixel(kTo), IsColor(kPaper));
}

TEST_P(Brushes, TheEraserTakesOffOldAndNewStrokesButNotThePicture) {
    Player child{doodling().on(GetParam())};
    // Leaving and coming back makes this an old stroke, while the highlighter's below belongs to
    // the current visit.
    startDoodling(stopDoodling(stroke(child, kFrom, kTo)));
    closePicker(choosePen(take(child, Tool::pen), highlighter));
    stroke(child, kFrom + Point{0, 60}, kTo + Point{0, 60});
    stroke(take(child, Tool::eraser), {160, 100}, {160, 260});
    // The eraser ran down x 160. At y 110 there was bare paper, at 150 the old stroke and at 210
    // the new one, and all three must now show the picture.
    for (const float y : {110, 150, 210}) EXPECT_THAT(child.pixel(Point{160, y}), IsColor(kPaper, 1)) << y;
    EXPECT_THAT(child.pixel(Point{100, 150}), IsColor(kFirstPencil));
    EXPECT_THAT(child.pixel(Point{100, 210}), IsColor(kWhite));
}

TEST(Painting, TwoFingersDrawTwoLinesAndNothingBetweenThem) {
    Player child{doodling()};
    child.down(Point{50, 100}, 0).down(Point{50, 200}, 1);
    for (float x = 60; x <= 150; x += 10) child.move(Point{x, 100}, 0).move(Point{x, 200}, 1);
    // Moves came at x 100 and 110, so 105 also checks that the line is joined up between them.
    for (const float y : {100, 200}) EXPECT_THAT(child.pixel(Point{105, y}), IsColor(kFirstPencil));
    EXPECT_THAT(child.pixel(Point{105, 150}), IsColor(kPaper));
}

TEST(Painting, AFingerThatIsDrawingStopsWhenAPickerOpens) {
    for (const Tool tool : {Tool::pen, Tool::stamp}) {
        Player child{doodling()};
        child.down(Point{50, 100}).move(Point{100, 100});
        // A Tool's value is the left edge of its button, so the pen is pressed at x 56 + 25 = 81.
        // It is pressed with finger 1 because the drawing finger must stay down.
        const Point button{static_cast<float>(tool) + 25, windowSize().height - 78};
        child.down(button, 1).up(button, 1).wait(0.5s);
        for (float x = 110; x <= 250; x += 10) child.move(Point{x, 100});
        closePicker(child.up(Point{250, 100}));
        EXPECT_THAT(child.pixel(Point{75, 100}), IsColor(kFirstPencil));
        EXPECT_THAT(child.pixel(Point{200, 100}), IsColor(kPaper));
    }
}

TEST(Painting, MakesNoObjectsAndOneDrawCallForEachDabSprite) {
    Player child{doodling()};
    closePicker(choosePen(take(child, Tool::pen), highlighter)).down(Point{10, 10});
    // Counted after the finger is down, so whatever the start of a stroke creates is left out.
    const auto objects = Object::liveCount();
    const long calls = renderer().totals().drawCalls;
    // A single move of about 453 points needs many dabs, yet may take three draw calls at most, so
    // the cost must not grow with the length.
    child.move(Point{310, 350});
    EXPECT_EQ(Object::liveCount(), objects);
    EXPECT_THAT(renderer().totals().drawCalls - calls, testing::AllOf(testing::Gt(0), testing::Le(3)));
}

}  // namespace
