/*
 * Opens the pen, stamp, save and background panels over the doodle scene and checks their layout,
 * their memory of earlier choices and the callbacks they send. Pens and stamps are reached through
 * the tool buttons, while the save panel and the background selector are built and added to the
 * scene directly. A last test reads the resource catalogue without any scene visit.
 */
#include "Classes/draw/DrawTopBar.h"
#include "Classes/draw/ResourcesLoader.h"
#include "Classes/draw/pickers/DrawBgTypeSegmentedControl.h"
#include "Classes/draw/pickers/DrawPensMenu.h"
#include "Classes/draw/pickers/DrawSaveMenu.h"
#include "tests/draw/Doodling.h"

using namespace PalvokDraw;
using testing::ElementsAre;

namespace {

ON_EVERY_SCREEN(Pickers);

TEST_P(Pickers, KeepTheirButtonsInReachAndNothingIsPaintedThroughThem) {
    Player child{doodling().on(GetParam())};
    // Taken before any picker opens, so it also shows up paint that was hidden behind a panel
    // until it closed.
    const auto blank = drawingArea(child);
    const Rect belowTheBanner{0, 0, 320, windowSize().height - 50};
    for (const Tool tool : {Tool::pen, Tool::stamp}) {
        take(child, tool);
        for (int index = 0; index < 24; ++index)
            EXPECT_THAT(child.box(cell(child, index)), IsInside(belowTheBanner)) << index;
        EXPECT_THAT(child.box("draw_gbbtn.png"), IsInWindow());
        // Drags across the open picker from near the window's corner, and closes it afterwards so
        // that the next tool's button can be tapped.
        closePicker(stroke(child, {4, 4}, {200, 200}));
    }
    EXPECT_TRUE(drawingArea(child) == blank);
}

TEST_P(Pickers, TheirStarsLieOnThePanel) {
    Player child{doodling().on(GetParam())};
    const auto expectStarsOnPanel = [&](const char* panel) {
        for (const char* picture : {"ui_xx1.png", "ui_xx2.png", "ui_xx3.png"}) {
            Node* star = child.find(picture);
            // The star's grandparent is taken as the panel, so another layer of nodes between them
            // would change what is measured. Up to a twentieth of a star may hang over the edge.
            EXPECT_GT(shareLyingOn(star->parent()->parent(), star, child), 0.95) << panel << " " << picture;
        }
    };
    for (const Tool tool : {Tool::pen, Tool::stamp}) {
        expectStarsOnPanel(take(child, tool).findClass("DrawStampsMenu") ? "stamps" : "pens");
        closePicker(child);
    }
    child.scene()->add(build<DrawSaveMenu>());
    expectStarsOnPanel("save");
}

TEST(PenPicker, RemembersEachPensColourAndTheChosenCellDoesNothing) {
    Player child{doodling()};
    pick(take(child, Tool::pen), 3);
    // Cell 3 is the pencil's colour from the start, so tapping it must leave the picker open.
    // Picking a different cell, like 7 below, closes it.
    ASSERT_TRUE(child.sees("draw_gbbtn.png"));
    pick(child, 7);
    pick(choosePen(take(child, Tool::pen), chalk), 20);
    // Going through the eraser makes the picker open afresh. It must come back with chalk and its
    // cell 20 chosen, and a chosen cell cannot be grabbed.
    take(take(child, Tool::eraser), Tool::pen);
    EXPECT_FALSE(child.canGrab(cell(child, 20)));
    stroke(closePicker(choosePen(child, pencil)), {50, 100}, {150, 100});
    // The colour of cell 7, picked for the pencil before chalk was given its own.
    EXPECT_THAT(child.pixel(Point{100, 100}), IsColor({0, 18, 255}));
}

TEST(PenPicker, TheColourPenLeavesTheBarsColourAsItWas) {
    Player child{doodling()};
    pick(take(child, Tool::pen), 7);
    const auto* bar = child.find<DrawTopBar>();
    ASSERT_EQ(bar->getPenColorSelectedIndex(), 7);
    choosePen(take(child, Tool::pen), rainbow);
    EXPECT_EQ(bar->getPenColorSelectedIndex(), 7);
    closePicker(child);
    // Checked again after closing, in case the choice is handed to the bar only then.
    EXPECT_EQ(bar->getPenColorSelectedIndex(), 7);
}

TEST(PenPicker, TitlesAreOutlinedInEitherLanguage) {
    for (const auto& [language, title] : {std::pair{"en", "Two-color Pen"}, {"ja", "ふたいろペン"}}) {
        Player child{doodling().speaking(language)};
        EXPECT_THAT(choosePen(take(child, Tool::pen), twoColour).texts(), ElementsAre(title));
        const auto* sticker = child.find<LWSticker>();
        // Outline and shadow together add 9 points, so a title 100 points wide makes a sticker of
        // 108 to 110.
        EXPECT_NEAR(sticker->width(), sticker->getSprite()->width() + 9, 1);
        EXPECT_THAT(sticker->getBorderRenderTexture()->readBack().pixels,
                    testing::Contains(IsRgba({107, 38, 10, 255})));
        // Black at an alpha of 51 out of 255, which is one fifth.
        EXPECT_THAT(sticker->getShadowRenderTexture()->readBack().pixels,
                    testing::Contains(IsRgba({0, 0, 0, 51})));
        // Three points to the right and three down, as y grows upwards.
        EXPECT_THAT(sticker->getShadowRenderTexture()->position() - sticker->getSprite()->position(),
                    IsNear({3, -3}));
    }
}

TEST(SavePanel, EachButtonAsksForItsOwnThing) {
    Player child{doodling()};
    auto* panel = child.scene()->add(build<DrawSaveMenu>());
    std::string asked;
    // Each callback appends its own word, so the final string proves the order as well as one call
    // for each button.
    panel->setSaveToAlbumSelector({panel, [&] { asked += "album "; }});
    panel->setShareToTwitterSelector({panel, [&] { asked += "twitter "; }});
    panel->setShareToFacebookSelector({panel, [&] { asked += "facebook "; }});
    panel->setShareWithMailSelector({panel, [&] { asked += "mail "; }});
    panel->setCloseSelector({panel, [&] { asked += "close"; }});
    // Taps the place where the icon lies, so a button covered by something else would not answer.
    for (const char* icon : {"fx1", "fx2", "fx3", "fx4", "gbbtn"})
        child.tap(child.center(fmt::format("draw_{}.png", icon)));
    EXPECT_EQ(asked, "album twitter facebook mail close");
}

TEST(BackgroundSelector, TheAlbumLeavesTheChoiceAsItIs) {
    Player child{doodling()};
    auto* selector = child.scene()->add(build<DrawBgTypeSegmentedControl>());
    selector->setPosition({160, 200});
    std::string heard;
    selector->setValueChangedSelector(
        {selector, [&] { heard += std::to_string(selector->getSelectedIndex()); }});
    selector->setSysAlbumCallSelector({selector, [&] { heard += "A"; }});
    // With the selector centred at x 160, the taps land at x 70, 159 and 248.
    for (const int segment : {0, 1, 2, 1, 0}) child.tap(Point{70 + 89 * segment, 200});
    // Tapping 0 is silent because it is already chosen, and 1 is heard. The album at 2 gives A and
    // leaves 1 chosen, so the next tap on 1 is silent and the last one gives 0.
    EXPECT_EQ(heard, "1A0");
}

TEST(Catalogue, NamesTheColouringCardsAndNeverRepeatsARainbowColour) {
    Player child;
    const auto& books = resources().getBooks();
    ASSERT_EQ(books.size(), 7u);
    const Card& girl = books[1].cards.at(7);
    EXPECT_EQ(girl.frames, "ColoringRes/girls/frames/girl1-2.plist");
    EXPECT_THAT(girl.mask, testing::EndsWith("/ColoringRes/girls/mask/girl_1_2.plist"));
    EXPECT_THAT(girl.gray, testing::EndsWith("/ColoringRes/girls/gray/gz1-2-bottom.png"));
    // Books and cards count from 0 here but from 1 in this path: book 3, card 2 is 4/3.png.
    EXPECT_EQ(books[3].cards.at(2).thumb, "coloring/card/4/3.png");
    EXPECT_THAT(books[3].cards.at(2).mask, testing::EndsWith("/ColoringRes/cat/3/x.png"));

    std::vector<Color> colours(500);
    std::ranges::generate(colours, [] { return resources().randomColor(); });
    // Compares neighbours alone, so a colour may return later, just not twice running.
    EXPECT_TRUE(std::ranges::adjacent_find(colours) == colours.end());
}

}  // namespace
