/*
 * Opens pop-up layers, the grid chooser and the shortcut dialog over a scene and checks which
 * touches they take, let through or ignore. The fixture is itself the chooser's delegate: it
 * supplies the cells and records picks and cancels. A button in the scene behind counts the taps
 * that reach it. The tests run once for each screen in kScreens.
 */
#include "Classes/toolkit/ui/Layout.h"
#include "Classes/toolkit/ui/QBAddShortcutLayer.h"
#include "Classes/toolkit/ui/QBScrollView.h"
#include "tests/support/Play.h"

using QBUI::QBPopLayer;
using testing::ElementsAre;

namespace {

constexpr auto kCell = "ui_gift.png";

class PopUps : public testing::TestWithParam<ScreenSize>, public QBScrollViewDelegate {
protected:
    PopUps() {
        addButton(child.scene(), "x1.png", "x2.png", {child.scene(), [this] { ++pressedBehind; }})
            ->setPosition({300, 30});
    }

    int numberOfCellInScrollView(QBScrollView*) override { return cellCount; }
    int numberOfCellInARow(QBScrollView*) override { return 3; }
    Size sizeOfCellInScrollView(QBScrollView*) override { return {90, 60}; }
    void clickCloseButtonScrollView() override { ++cancels; }
    MenuItem* itemInScrollViewAtIndex(QBScrollView*, int index) override {
        // The cells share one picture, so only the index captured by value tells which was picked.
        return MenuItem::create(kCell, kCell, {child.scene(), [this, index] { picks.push_back(index); }});
    }

    std::vector<Node*> openChooser(int cells) {
        // Set before the chooser opens, because numberOfCellInScrollView answers from it.
        cellCount = cells;
        QBScrollView::showPopupScrollViewWithDelegate(this);
        return child.wait(0.3s).all(kCell);
    }

    Player child{onEmptyStage().on(GetParam())};
    int cellCount = 0;
    int cancels = 0;
    int pressedBehind = 0;
    std::vector<int> picks;
};
INSTANTIATE_TEST_SUITE_P(Screens, PopUps, testing::ValuesIn(kScreens), testing::PrintToStringParamName());

TEST_P(PopUps, APopLayerSwallowsTheTouchThatDismissesItUnlessItIsHidden) {
    QBPopLayer* layer = child.scene()->add(QBPopLayer::create());
    layer->setVisible(false);
    child.tap("x1.png");
    layer->setVisible(true);
    child.tap("x1.png");
    // The single press dates from when the layer was hidden. The second tap dismissed the layer
    // and went no further.
    EXPECT_EQ(pressedBehind, 1);
    EXPECT_FALSE(child.find<QBPopLayer>());
}

TEST_P(PopUps, AReadyMadeDialogClosesByItsButtonAndTakesItsBackgroundAlong) {
    auto* dialog = child.scene()->add(QBPopLayer::create({.background = "ui_tsjm_bg.jpg",
                                                          .scene = child.scene(),
                                                          .title = "ui_slt.png",
                                                          .leftNormal = "ui_left_1.png",
                                                          .icon = kCell}));
    QBUtilities::scaleLayerToLeftTop(dialog);
    // Unlike the bare layer above, a dialog stays open when the tap falls beside its button, and
    // it still keeps that tap from the scene.
    child.tap("x1.png");
    EXPECT_TRUE(child.sees(kCell));
    child.tap("ui_left_1.png");
    EXPECT_FALSE(child.sees(kCell) || child.sees("ui_tsjm_bg.jpg"));
    EXPECT_EQ(pressedBehind, 0);
}

TEST_P(PopUps, AShortGridHangsUnderItsHeaderAndDoesNotScroll) {
    const auto cells = openChooser(5);
    child.drag(Point{300, 100}).by({0, 100});
    child.tap("x1.png").tap(cells[4]);
    // Cell 4 is in the second row and second column: x = 90 + 45 = 135. From the top, 30 for the
    // header, 60 for the first row and 30 for half a cell make 120, so the drag has moved nothing.
    EXPECT_THAT(child.at(cells[4]), IsNear({135, windowSize().height - 120}));
    EXPECT_NEAR(child.box("ui_slt.png").width, 320, 0.01);
    EXPECT_THAT(picks, ElementsAre(4));
    EXPECT_EQ(pressedBehind, 0);
}

TEST_P(PopUps, DraggingALongGridNeverPicksButTheNextTapDoes) {
    const auto cells = openChooser(60);
    // The finger starts on a cell, so a drag mistaken for a tap would show up in picks. Both ways
    // of ending it must leave the grid where it was dragged, without springing back.
    for (const auto lift : {&Drag::release, &Drag::cancel}) {
        const Point before = child.center(cells[15]);
        auto finger = child.drag(cells[15]);
        (finger.by({0, 60}).wait(0.3s).*lift)();
        EXPECT_THAT(child.center(cells[15]), IsNear(before + Point{0, 60}));
        EXPECT_THAT(picks, ElementsAre());
        child.tap(cells[16]);
        // Emptying picks here lets the second round start clean.
        EXPECT_THAT(std::exchange(picks, {}), ElementsAre(16));
    }
}

TEST_P(PopUps, TheChoosersCancelAndTheShortcutDialogsCloseLookPressedUnderAFinger) {
    // Compares the button's box before and during the touch. The touch ends in a cancel, so the
    // button does not fire and its layer is still there for the checks that follow.
    const auto expectPressedLook = [&](const char* button) {
        const Point middle = child.center(button);
        const Image up = child.screenshot();
        child.down(middle).wait(0.1s);
        EXPECT_GT(changeIn(child.box(button), up, child.screenshot()), 0.2) << button;
        child.cancel(middle);
    };
    openChooser(5);
    expectPressedLook("ui_cancel.png");
    EXPECT_EQ(cancels, 0);

    child.scene()->add(QBAddShortcutLayer::create(), 100);
    child.wait(0.3s);
    expectPressedLook("shortcut/ui_gb.png");
    EXPECT_TRUE(child.find<QBAddShortcutLayer>());
}

TEST_P(PopUps, ClosingTakesTheChooserItselfAndOnlyOnce) {
    const auto cells = openChooser(60);
    // Added after the chooser and at a high z-order, so it would be the victim if closing removed
    // some other child of the scene.
    const Weak later = child.scene()->add(Node::create(), 99);
    child.tap("ui_cancel.png").tap("ui_cancel.png").tap(cells[3]);
    // Called once while the chooser is closing and again when it is gone. Neither call may report
    // a second cancel or ask for the ad again.
    QBScrollView::removePopScrollView();
    child.wait(0.3s);
    QBScrollView::removePopScrollView();
    EXPECT_FALSE(child.find<QBPopLayer>());
    EXPECT_TRUE(later);
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(child.timesAsked("showAD(true)"), 1);
    EXPECT_THAT(picks, ElementsAre());
}

}  // namespace
