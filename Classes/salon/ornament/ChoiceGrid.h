// What the overviews' decoration menu and the close-ups' picker have in common: a row of category buttons
// opens the pop-up grid, four framed cells across, and a cell's tag tells which one was picked.
#pragma once

#include "Classes/toolkit/ui/QBScrollView.h"

class ChoiceGrid : public QBScrollViewDelegate {
public:
    static constexpr int kFirstCategoryTag = 5000;
    /// A cell's tag is a multiple of this plus its number, counted from 1.
    static constexpr int kCellTagStep = 10000;

    int numberOfCellInScrollView(QBScrollView*) override { return cellCount; }
    int numberOfCellInARow(QBScrollView*) override { return 4; }
    Size sizeOfCellInScrollView(QBScrollView*) override { return {80, 80}; }
    void clickCloseButtonScrollView() override {}

protected:
    static int categoryOf(const Node* button) { return button->tag() - kFirstCategoryTag + 1; }
    static int numberOf(const Node* cell) { return cell->tag() % kCellTagStep; }

    void openGrid(int cells, int tagBase) {
        cellCount = cells;
        cellTagBase = tagBase;
        QBScrollView::showPopupScrollViewWithDelegate(this);
    }

    MenuItem* createCell(int index, Sprite* icon, MenuItem::Handler handler) const {
        MenuItem* cell = MenuItem::create("ui_xzk_1.png", "ui_xzk_2.png", "ui_xzk_2.png", std::move(handler));
        cell->setTag(cellTagBase + index + 1);
        cell->add(icon)->setPosition(cell->size().center());
        return cell;
    }

    int openCategory = -100;  ///< from 1, once a button has been pressed

private:
    int cellCount = 0;
    int cellTagBase = 0;
};
