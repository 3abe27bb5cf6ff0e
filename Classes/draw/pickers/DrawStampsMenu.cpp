/*
 * The grid offers one button for each stamp file, in the files' order, so a grid index is also a
 * stamp index. A pick passes from the grid to the menu, which tells its owner and then asks to be
 * closed.
 */
#include "Classes/draw/pickers/DrawStampsMenu.h"

#include "Classes/draw/ResourcesLoader.h"

namespace PalvokDraw {

DrawStampsListLayer* DrawStampsListLayer::create(float width, float height) {
    auto* grid = make<DrawStampsListLayer>();
    // The size must be set before loadButtons, whose layout divides it into cells.
    grid->setSize({width, height});
    grid->loadButtons();
    return grid;
}

void DrawStampsListLayer::loadButtons() {
    for (int index = 0; index < std::ssize(resources().getStampFiles()); ++index) {
        addChoice(makeFace("draw_xkd.png", stampIcon(index), 0.45f),
                  makeFace("draw_xjd.png", stampIcon(index), 0.45f, 1));
    }
    // Up to 24 stamps get a cell; at 260 by 280 each cell is 65 wide and about 46.7 high, times s.
    setLayout({4, 4, 4, 4, 4, 4});
}

bool DrawStampsMenu::init() {
    furnish({.image = "DrawResources/ui/draw_uibg2.png",
             .drop = 40,
             .closeInset = {15, 45},
             .titleDrop = 22,
             .starsDrop = 4},
            "Stamp");
    grid = panel->add(DrawStampsListLayer::create(260 * s, 280 * s));
    grid->setPosition(panel->size().center() + Point{0, 6 * s});
    grid->setValueChangedSelector({this, &DrawStampsMenu::drawStampsListLayerValueChangedCallback});
    return true;
}

void DrawStampsMenu::drawStampsListLayerValueChangedCallback() {
    stampChanged(this);
    closeButtonPressedCallback();
}

}  // namespace PalvokDraw
