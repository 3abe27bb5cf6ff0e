// The stamp picker and its grid. Picking a stamp closes it.
#pragma once

#include "Classes/draw/pickers/ChoiceGroup.h"
#include "Classes/draw/pickers/PickerPanel.h"

namespace PalvokDraw {

class DrawStampsListLayer : public ChoiceGroup {
public:
    // Returns a filled grid, its stamps already laid out in this size, with nothing chosen yet.
    static DrawStampsListLayer* create(float width, float height);

private:
    void loadButtons();
};

class DrawStampsMenu : public PickerPanel {
public:
    static DrawStampsMenu* create() { return build<DrawStampsMenu>(); }
    bool init();

    // The grid reports -1 until something is chosen; that becomes 0 here, so the first stamp is
    // the default although no button looks chosen.
    int getSelectedIndex() const { return std::max(grid->getSelectedIndex(), 0); }
    // Does not call stampChanged.
    void setSelectedIndex(int index) { grid->setSelectedIndex(index); }
    void setStampChangedSelector(Callback<DrawStampsMenu*> selector) { stampChanged = std::move(selector); }

private:
    void drawStampsListLayerValueChangedCallback();

    // Made by init, which must run before the index is read or set.
    Ref<DrawStampsListLayer> grid;
    Callback<DrawStampsMenu*> stampChanged;
};

}  // namespace PalvokDraw
