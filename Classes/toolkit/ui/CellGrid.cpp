#include "Classes/toolkit/ui/CellGrid.h"

#include "Classes/toolkit/ui/QBUtilities.h"

namespace {

/// A step of the content that is longer than this is a drag, not an unsteady tap.
constexpr float kDragStep = 5;

}  // namespace

CellGrid::CellGrid() {
    takeTouches(kTouchPriority, Swallow::no);
    setDirection(Direction::vertical);
    setAnchor({0, 0});
}

void CellGrid::layOut(Shape shape, Menu* menu, const std::function<MenuItem*(int)>& cellAt, Point shift) {
    const float enlargement =
        QBUtilities::shouldShowHighRetinaImages() ? windowSize().width / kDesignSize.width : 1;
    const Size cell{shape.cellSize.width * enlargement, shape.cellSize.height * enlargement};
    const int columns = std::max(shape.cellsInARow, 1);
    const int rows = (shape.cellCount + columns - 1) / columns;
    const float contentHeight = (rows + 1) * cell.height;

    setContainer(nullptr);
    container()->setSize({width(), contentHeight});
    scrollEnabled = contentHeight > height();
    cellMenu = container()->add(menu, 1);
    for (int index = 0; index < shape.cellCount; ++index) {
        MenuItem* item = menu->add(cellAt(index));
        item->setAnchor({0.5f, 1});
        item->setPosition(cell.at(index % columns + 0.5f, rows - index / columns) + shift);
    }
    setContentOffset({0, height() - contentHeight});
}

void CellGrid::enableCells(bool enabled) {
    if (!cellMenu) return;
    cellMenu->setEnabled(enabled);
    for (Node* cell : cellMenu->children()) static_cast<MenuItem*>(cell)->setEnabled(enabled);
}

void CellGrid::didScroll() {
    const float step = contentOffset().y - std::exchange(lastOffsetY, contentOffset().y);
    if (isDragging() && std::abs(step) > kDragStep) enableCells(false);
}

bool CellGrid::touchBegan(const Touch& touch) {
    return scrollEnabled && ScrollView::touchBegan(touch);
}

void CellGrid::touchEnded(const Touch& touch) {
    ScrollView::touchEnded(touch);
    enableCells(true);
}

// Left disabled after a cancel, the cells would ignore the child's next tap.
void CellGrid::touchCancelled(const Touch& touch) {
    ScrollView::touchCancelled(touch);
    enableCells(true);
}
