// A window-sized grid of menu items that scrolls up and down, and in which a drag never picks a cell.
// The salon's pop-up chooser and the mini-games' chooser are both one.
#pragma once

#include "Classes/Prelude.h"

class CellGrid : public ScrollView {
public:
    /// Ahead of every menu, but without swallowing, so that a touch still reaches the cells.
    static constexpr int kTouchPriority = Menu::kTouchPriority - 1;

    CellGrid();

    bool touchBegan(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;

protected:
    struct Shape {
        int cellCount;
        int cellsInARow;
        Size cellSize;
    };

    /// Replaces the content with these cells in `menu`, under one empty row for a header, and
    /// scrolls to the top. `shift` moves all cells.
    void layOut(Shape shape, Menu* menu, const std::function<MenuItem*(int index)>& cellAt, Point shift = {});
    void enableCells(bool enabled);
    void didScroll() override;

    Ref<Menu> cellMenu;
    bool scrollEnabled = true;  // false when all of it fits

private:
    float lastOffsetY = 0;
};
