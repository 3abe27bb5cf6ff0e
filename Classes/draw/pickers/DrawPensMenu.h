// The pen picker: the kind of pen, its colour and its width. Picking a colour closes it.
#pragma once

#include "Classes/draw/PenChoice.h"
#include "Classes/draw/pickers/PenControls.h"
#include "Classes/draw/pickers/PickerPanel.h"

namespace PalvokDraw {

class DrawPensMenu : public PickerPanel {
public:
    using DataControl = PenChoice;

    static DrawPensMenu* create() { return build<DrawPensMenu>(); }
    bool init();

    void setDataControl(const DataControl& choice);
    /// Called for a new kind or colour. A new width is only there to be read at the next call.
    void setPenStyleChangedSelector(Callback<DrawPensMenu*> selector) {
        penStyleChanged = std::move(selector);
    }

    DataControl dataControl;

private:
    void addWidthSlider();
    void tintSegments();
    void showPen(const char* titleKey);
    void penWidthSliderValueChangedCallback();
    void penTypeSegmentedControlValueChangedCallback();
    void drawPensListLayerValueChangedCallback();

    Ref<DrawPenTypeSegmentedControl> penTypeSegmentedControl;
    Ref<DrawPensListLayer> drawPensListLayer;
    Ref<Slider> penWidthSlider;
    Ref<Sprite> penWidthIndicator;
    Callback<DrawPensMenu*> penStyleChanged;
};

}  // namespace PalvokDraw
