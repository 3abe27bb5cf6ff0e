// The close-ups' pop-up picker. No button opens it, so these tests do; the rest is by touch.
#include "Classes/salon/ornament/closeup/NailCloseUp.h"
#include "tests/ornament/Decorating.h"

namespace {

/// Categories and cells count from 1.
Node* openPickerAt(Player& child, int category, int cell) {
    // Stands in for a menu button. The callback gets the category by tag: 1 is 5000, 7 is 5006. A
    // nail must be open, or there is no close-up to call.
    Node* button = Node::create();
    button->setTag(4999 + category);
    child.find<NailCloseUp>()->selectToolMenuItemMenuCallFunc(button);
    child.wait(0.4s);
    // `at` throws if the picker shows fewer cells than asked for, so a picker that stays shut
    // fails the test at once.
    return child.all("ui_xzk_1.png").at(cell - 1);
}

void pick(Player& child, int category, int cell) {
    child.tap(openPickerAt(child, category, cell)).wait(0.4s);
}

}  // namespace

TEST(NailPicker, AColorCellShowsTheColorThatItLaysUnderTheCover) {
    struct Case {
        int level, category;
        Color third;
    };
    for (const Case& c : {Case{2, 1, {180, 255, 0}}, Case{2, 2, {249, 96, 255}}, Case{6, 1, {247, 211, 14}},
                          Case{6, 2, {138, 221, 102}}}) {
        Player child{atLevel(c.level)};
        openNail(child, 3);
        Node* cell = openPickerAt(child, c.category, 3);
        // The cell's last child carries the color. Both checks compare node colors and not pixels,
        // so the gloss plays no part and the match can be exact.
        EXPECT_EQ(cell->children().back()->color(), c.third);
        child.tap(cell).wait(0.4s);
        EXPECT_EQ(ornament::colorLayerOf(toe(3))->color(), c.third);
        EXPECT_FALSE(child.sees("ui_xzk_1.png"));
        EXPECT_TRUE(child.sees("ui_cx_1.png"));
    }
}

TEST(NailPicker, DesignsReachTheNail) {
    constexpr int kTips = 3, kPatterns = 4, kGems = 5, kCartoons = 6, kFrenchPatterns = 7;
    for (const NailUnderTest& nail : kNails) {
        Player child{atLevel(nail.level)};
        openNail(child, nail.toeNumber);
        ToeSprite* shown = toe(nail.toeNumber);

        // A tip waits under the cover for a brush.
        pick(child, kTips, 2);
        // The tip layer must hold a design that the cover does not show yet. More than 200
        // differing pixels tell the two apart, and the filter accepts every pixel because the
        // whole layer counts.
        const Image tip = shown->childWithTag<RenderTexture>(kToeTipTextureTag)->readBack();
        const Image cover = ornament::paintOf(shown, nail.toeNumber - 1)->readBack();
        EXPECT_GT(changedPixels(tip, cover, [](int, int) { return true; }), 200);

        for (const auto& [category, cell] :
             {std::pair{kPatterns, 14}, {kFrenchPatterns, 16}, {kGems, 9}, {kCartoons, 10}}) {
            SCOPED_TRACE(fmt::format("level {}, category {}", nail.level, category));
            // Each design is measured against the nail as the one before left it.
            const Image before = lookOf(shown);
            pick(child, category, cell);
            EXPECT_GT(changedOnNail(shown, before, lookOf(shown)), 200);
        }
        // The last two picks put stickers on the nail, yet the edit panel is expected in level 6
        // alone.
        EXPECT_EQ(child.sees("ui_ztl_1.png"), nail.level == 6);
    }
}
