// The two parts of the pen picker that offer a choice: the kind of pen, and its colour.
#pragma once

#include "Classes/draw/pickers/ChoiceGroup.h"

namespace PalvokDraw {

class DrawPenTypeSegmentedControl : public ChoiceGroup {
public:
    static DrawPenTypeSegmentedControl* create() { return build<DrawPenTypeSegmentedControl>(); }
    bool init();

    // Each tints a pen's icon, in both looks.
    void setNormalPenColor(Color color) { showIcon(kNormalPen, color); }
    void setLightPenColor(Color color) { showIcon(kLightPen, color); }
    void setDoubleColorPenColor(Color outside, Color inside) { showIcon(kDoubleColorPen, outside, inside); }
    void setChalkPenColor(Color color) { showIcon(kChalkPen, color); }

private:
    void showIcon(BrushType pen, Color color = kWhite, Color inside = kWhite);
};

class DrawPensListLayer : public ChoiceGroup {
public:
    using PenType = BrushType;

    static DrawPensListLayer* create(float width, float height);
    bool initWithWidthAndHeight(float width, float height);

    PenType getPenType() const { return penType; }
    /// Fills the grid with that pen's swatches. The caller then says which is chosen.
    void setPenType(PenType pen);

private:
    void loadButtons();
    void addSwatch(const Icon& swatch, float scale, float dropWhenChosen);

    PenType penType = kNormalPen;
};

}  // namespace PalvokDraw
