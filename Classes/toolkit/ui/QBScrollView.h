// The pop-up chooser of the ornament levels: a dimmed screen with a header, a cancel button and a
// grid of choices. The scene supplies the cells, and closes the chooser when one is picked.
#pragma once

#include "Classes/toolkit/ui/CellGrid.h"
#include "Classes/toolkit/ui/QBPopLayer.h"

class QBScrollView;

class QBScrollViewDelegate {
public:
    virtual ~QBScrollViewDelegate() = default;
    virtual int numberOfCellInScrollView(QBScrollView* view) = 0;
    virtual int numberOfCellInARow(QBScrollView* view) = 0;
    virtual Size sizeOfCellInScrollView(QBScrollView* view) = 0;
    /// Rows fill from left to right, top row first.
    virtual MenuItem* itemInScrollViewAtIndex(QBScrollView* view, int index) = 0;
    /// Cancel was pressed; the chooser closes next.
    virtual void clickCloseButtonScrollView() = 0;
};

class QBScrollView : public CellGrid {
public:
    /// Opens a chooser over the running scene, and returns the pop layer that holds it.
    static QBUI::QBPopLayer* showPopupScrollViewWithDelegate(QBScrollViewDelegate* delegate);
    /// Closes the open chooser. When there is none, or it is closing already, this does nothing.
    static void removePopScrollView();

    static QBScrollView* createWithSize(Size viewSize, Node* container = nullptr) {
        return makeScrollView<QBScrollView>(viewSize, container);
    }
    void setDelegate(QBScrollViewDelegate* newDelegate) { delegate = newDelegate; }
    void reloadData();

    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;

private:
    void addHeader();
    void removeScrollView();
    void close();
    void removeCallFunc();
    void scaleCellsTo(float scale);

    Weak<QBScrollViewDelegate> delegate;
    bool closing = false;
};
