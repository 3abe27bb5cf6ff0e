// Gems and cartoons on a nail, and their edit panel.
#include "tests/ornament/Decorating.h"
#include "tests/support/bots/Bots.h"

namespace {

constexpr const char* kPanel = "ui_ztl_1.png";
constexpr const char* kZoomIn = "ui_ztl_2.png";
constexpr const char* kZoomOut = "ui_ztl_3.png";
constexpr const char* kTurnRight = "ui_ztl_5.png";
constexpr const char* kDelete = "ui_ztl_6.png";

// The pause after each tap lets one press take effect before the next.
void press(Player& child, const char* button, int times = 1) {
    while (times-- > 0) child.tap(button).wait(0.4s);
}

}  // namespace

ON_EVERY_SCREEN(NailStickers);

TEST_P(NailStickers, DragTurnZoomAndDelete) {
    for (const NailUnderTest& nail : kNails) {
        SCOPED_TRACE(nail.level);
        Player child{atLevel(nail.level).on(GetParam())};
        openNail(child, nail.toeNumber);
        nextRows(child, kGem);
        press(child, nail.gemIcon, 2);
        // `stickers` refers to the toe's own list, which shrinks with each deletion. The two
        // sprites are therefore held by references of their own, so that `parent()` can still be
        // asked after they are removed.
        const auto& stickers = toe(nail.toeNumber)->stickers;
        const Ref<KWTouchableSprite> first = stickers[0], second = stickers[1];
        const Point start = child.center(second);
        child.drag(second).by({20, -70});
        EXPECT_THAT(child.center(second), IsNear(start + Point{20, -70}));

        // Its own x axis points right on screen, and dips when it is turned clockwise.
        press(child, kTurnRight);
        const Point axis = second->toWindow({1, 0}) - second->toWindow({0, 0});
        // Window y points up, so a clockwise turn gives a negative angle: one press is -10
        // degrees, on the mirrored claw too.
        EXPECT_NEAR(glm::degrees(std::atan2(axis.y, axis.x)), -10, 0.1);

        // More presses than the limits allow. The results match steps of a tenth: 0.4 * 1.1^22 is
        // 3.256, and that times 0.9^27 is 0.189, so the last presses of each run must change
        // nothing.
        press(child, kZoomIn, 25);
        EXPECT_NEAR(second->scaleY(), 3.26, 0.01);
        press(child, kZoomOut, 35);
        // The sign is dropped because a sprite on a mirrored claw can be flipped to face the right
        // way.
        EXPECT_NEAR(std::abs(second->scaleX()), 0.19, 0.01);
        EXPECT_FLOAT_EQ(first->scaleY(), 0.4f);

        press(child, kDelete);
        EXPECT_FALSE(second->parent());
        // Deleting the selected gem hands the panel to the one that is left. With none left it
        // disappears, and a new gem brings it back.
        EXPECT_TRUE(child.sees(kPanel));
        press(child, kDelete);
        EXPECT_FALSE(first->parent());
        EXPECT_FALSE(child.sees(kPanel));
        press(child, nail.gemIcon);
        EXPECT_TRUE(child.canGrab(kDelete));
    }
}

// A finger that just misses the bin must not land on Undo, which wipes the whole nail.
TEST_P(NailStickers, ThePanelKeepsClearOfEveryOtherButton) {
    // Climbs from the node to the panel or past the root. The panel's own buttons, and the panel
    // itself, count as on it.
    auto isOnPanel = [](const Node* node, const Node* panel) {
        while (node && node != panel) node = node->parent();
        return node == panel;
    };
    for (const NailUnderTest& nail : kNails) {
        SCOPED_TRACE(nail.level);
        Player child{atLevel(nail.level).on(GetParam())};
        openNail(child, nail.toeNumber);
        nextRows(child, kGem);
        press(child, nail.gemIcon);
        const Node* panel = child.get(kPanel);
        // Eight points more on each side, as the margin for a finger that misses.
        const Rect clear = child.box(panel).grown(8);
        for (const MenuItem* button : child.all<MenuItem>()) {
            if (!button->isInSight() || isOnPanel(button, panel)) continue;
            EXPECT_TRUE(overlap(clear, button->boxInWindow()).empty()) << button->imageName();
        }
    }
}

TEST(NailStickersLater, CanBeMovedOnlyInTheStickerRowsOfAnyVisit) {
    Player child{atLevel(2)};
    openNail(child, 4);
    nextRows(child, kGem);
    press(child, kToenail.gemIcon);
    KWTouchableSprite* gem = toe(4)->stickers[0];
    press(child, kToenail.done);
    EXPECT_FALSE(child.canGrab(gem));
    // Outside the close-up the gem must have no delegate left, or touches could still be passed to
    // the screen that was closed.
    EXPECT_EQ(gem->getDelegate(), nullptr);

    openNail(child, 4);
    // The nail opens at the gems again, so the same sprite can be dragged and brings the panel
    // with it. One row to the left both end.
    child.drag(gem).by({0, -40});
    EXPECT_TRUE(child.wait(0.4s).sees(kPanel));
    press(child, "ui_left_1.png");
    EXPECT_FALSE(child.canGrab(gem));
    EXPECT_FALSE(child.sees(kPanel));
}

TEST(NailStickersLater, AfterAResetTheyStillMoveWhenTheGamesAreLeft) {
    for (const NailUnderTest& nail : kNails) {
        SCOPED_TRACE(nail.level);
        Player child{atLevel(nail.level)};
        openNail(child, nail.toeNumber);
        nextRows(child, kCartoon);
        press(child, nail.cartoonIcon);
        press(child, "ui_cx_1.png");
        // A second cartoon after the reset. It must be first in the list, which also shows that
        // the reset emptied it.
        press(child, nail.cartoonIcon);
        child.tap("ui_gift.png").waitForClass("MiniGameMainPage");
        child.tap(shellPicture("x1.png"));
        child.waitFor("ui_db.png");

        KWTouchableSprite* cartoon = toe(nail.toeNumber)->stickers.at(0);
        // Coming back from the games has to make the new cartoon touchable again, and the drag
        // must move it by the full 40 points.
        EXPECT_TRUE(child.canGrab(cartoon));
        const Point start = child.center(cartoon);
        child.drag(cartoon).by({0, -40});
        EXPECT_THAT(child.center(cartoon), IsNear(start + Point{0, -40}));
    }
}
