// The pen that the player has chosen. Each kind remembers a colour and a width of its own.
#pragma once

#include "Classes/draw/Brush.h"

namespace PalvokDraw {

struct PenChoice {
    BrushType penType = kNormalPen;
    int normalPenColorIndex = 3;
    int lightPenColorIndex = 6;
    int doubleColorPenColorIndex = 3;
    int chalkPenColorIndex = 1;
    float normalPenScale = 1.0f;
    float lightPenScale = 0.5f;
    float doubleColorPenScale = 0.5f;
    float chalkPenScale = 1.0f;
    float randomColorPenScale = 1.0f;

    static bool hasColor(BrushType pen);
    /// The colour pen has no colour to choose: it reads as 0 and keeps nothing.
    int colorIndexOf(BrushType pen) const;
    void setColorIndex(int index);

    /// How wide the chosen pen draws, 0.5 to 2.5. The pens with two lines get there with half the scale.
    float width() const;
    void setWidth(float width);

    Brush* makeBrush() const;
};

}  // namespace PalvokDraw
