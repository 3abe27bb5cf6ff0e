// The chooser's scrolling grid of games.
#pragma once

#include "Classes/toolkit/ui/CellGrid.h"

class MiniGameScrollView;

class MiniGameScrollViewDelegate {
public:
    virtual ~MiniGameScrollViewDelegate() = default;
    virtual int numberOfCellInScrollView(MiniGameScrollView* view) = 0;
    virtual int numberOfCellInARow(MiniGameScrollView* view) = 0;
    virtual Size sizeOfCellInScrollView(MiniGameScrollView* view) = 0;
    virtual MenuItem* itemInScrollViewAtIndex(MiniGameScrollView* view, int index) = 0;
};

class MiniGameScrollView : public CellGrid {
public:
    /// Fills the running scene with a grid, and returns the layer that holds it.
    static Layer* showPopupScrollViewWithDelegate(MiniGameScrollViewDelegate* delegate);
    static MiniGameScrollView* createWithSize(Size viewSize, Node* container = nullptr) {
        return makeScrollView<MiniGameScrollView>(viewSize, container);
    }
    void reloadData();

private:
    Weak<MiniGameScrollViewDelegate> delegate;
};
