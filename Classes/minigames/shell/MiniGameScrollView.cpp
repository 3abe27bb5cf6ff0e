/*
 * Puts a scrolling grid over the running scene and fills it from a delegate. The delegate has to
 * be set before reloadData is called, which does nothing without one.
 */
#include "Classes/minigames/shell/MiniGameScrollView.h"

#include "Classes/frame/RXAD.h"
#include "Classes/frame/SalonApplication.h"

Layer* MiniGameScrollView::showPopupScrollViewWithDelegate(MiniGameScrollViewDelegate* delegate) {
    RXAD::showAD(false);
    Layer* layer = stage().runningScene()->add(Layer::create(), 1);
    MiniGameScrollView* view = createWithSize(windowSize());
    view->delegate = delegate;
    view->reloadData();
    layer->add(view);
    return layer;
}

void MiniGameScrollView::reloadData() {
    if (!delegate) return;
    // With the chooser's two cells of 152, a row takes 304 of the layout's width of 320.
    layOut(
        {delegate->numberOfCellInScrollView(this), delegate->numberOfCellInARow(this),
         delegate->sizeOfCellInScrollView(this)},
        Menu::create(), [this](int index) { return delegate->itemInScrollViewAtIndex(this, index); },
        kMiniGameSizeDevice.at(0.02f, 0.2f));
}
