/*
 * Opens the chooser by building a pop layer, filling a grid from the delegate and growing the
 * cells while the backdrop darkens. Cancel and `removePopScrollView` both lead to `close`, which
 * plays this backwards for the cells and then removes the pop layer. The `closing` flag makes that
 * a one-way trip. Adverts are hidden on opening and asked for again on closing.
 */
#include "Classes/toolkit/ui/QBScrollView.h"

#include "Classes/frame/RXAD.h"
#include "Classes/toolkit/ui/QBMenu.h"
#include "Classes/toolkit/ui/QBUtilities.h"

namespace {

constexpr float kPopSeconds = 0.3f;
constexpr float kShrunkScale = 0.1f;

}  // namespace

QBUI::QBPopLayer* QBScrollView::showPopupScrollViewWithDelegate(QBScrollViewDelegate* delegate) {
    RXAD::showAD(false);
    auto* popLayer = QBUI::QBPopLayer::create();
    // A stray touch must not remove the layer, because that would bypass `close` and leave the
    // adverts hidden.
    popLayer->setIsSelfDismiss(false);
    stage().runningScene()->add(popLayer, 10);

    QBScrollView* view = createWithSize(windowSize());
    // The delegate has to be set before `reloadData`, which does nothing without one.
    view->setDelegate(delegate);
    view->reloadData();
    popLayer->add(view);

    popLayer->run(fadeTo(kPopSeconds, 150));
    view->scaleCellsTo(1);
    return popLayer;
}

void QBScrollView::reloadData() {
    if (!delegate) return;
    const Size cellSize = delegate->sizeOfCellInScrollView(this);
    const Shape shape{delegate->numberOfCellInScrollView(this), delegate->numberOfCellInARow(this), cellSize};
    layOut(shape, QBMenu::createWithArray({}), [this](int index) {
        MenuItem* cell = delegate->itemInScrollViewAtIndex(this, index);
        // Cells start at a tenth of their size, so a reload must be followed by `scaleCellsTo(1)`
        // to bring them to full size.
        cell->setScale(kShrunkScale);
        return cell;
    });
    addHeader();
}

void QBScrollView::addHeader() {
    Sprite* bar = container()->add(Sprite::create("ui_slt.png"));
    bar->setPosition({kDesignSize.width / 2, container()->height() - bar->height() / 2});
    // A bar 640 wide is scaled by 320 / 640 = 0.5; the check avoids dividing by the zero width of
    // a missing picture.
    if (bar->width() > 0) bar->setScale(kDesignSize.width / bar->width());
    container()->add(Sprite::create("ui_choose.png"))->setPosition(bar->position());

    MenuItem* cancel =
        MenuItem::create("ui_cancel.png", "ui_cancel_2.png", {this, &QBScrollView::removeScrollView});
    container()
        ->add(QBMenu::createWithArray({cancel}))
        ->setPosition({kDesignSize.width - cancel->width(), bar->y()});
}

void QBScrollView::scaleCellsTo(float scale) {
    if (!cellMenu) return;
    for (Node* cell : cellMenu->children()) cell->run(scaleTo(kPopSeconds, scale));
}

void QBScrollView::removeScrollView() {
    // A second press during the closing animation neither sounds nor tells the delegate again.
    if (closing) return;
    audio().playEffect("sub_button.wav");
    if (delegate) delegate->clickCloseButtonScrollView();
    close();
}

void QBScrollView::removePopScrollView() {
    stage().forEachNode([](Node& node) {
        if (auto* view = dynamic_cast<QBScrollView*>(&node)) view->close();
    });
}

void QBScrollView::close() {
    // The delegate may already have closed the chooser from `clickCloseButtonScrollView`; the
    // second call then ends here.
    if (std::exchange(closing, true)) return;
    RXAD::showAD(true);
    enableCells(false);
    scaleCellsTo(kShrunkScale);
    // The wait is as long as the shrinking, so the layer goes when the cells have finished.
    run(sequence(wait(kPopSeconds), call(this, &QBScrollView::removeCallFunc)));
}

void QBScrollView::removeCallFunc() {
    // The parent is the pop layer, so this view must stay its direct child.
    parent()->removeFromParent();
}

// A finger that lifts wakes the cells up, but not those of a chooser on its way out.

void QBScrollView::touchEnded(const Touch& touch) {
    CellGrid::touchEnded(touch);
    enableCells(!closing);
}

void QBScrollView::touchCancelled(const Touch& touch) {
    CellGrid::touchCancelled(touch);
    enableCells(!closing);
}
