// The seven brushes, as records of what the player chose. The canvas turns one into dabs.
#pragma once

#include "Classes/Prelude.h"

namespace PalvokDraw {

/// The first five are the pens of the picker, in its order.
enum BrushType { kNormalPen, kLightPen, kDoubleColorPen, kChalkPen, kRandomColorPen, kStamp, kEraser };
inline constexpr int kPenKinds = 5;

class Brush : public Object {
public:
    BrushType getBrushType() const { return brushType; }
    float getScale() const { return scale; }
    void setScale(float dabScale) { scale = dabScale; }

protected:
    explicit Brush(BrushType type) : brushType(type) {}

private:
    float scale = 1;
    BrushType brushType;
};

struct NormalPen : Brush {
    explicit NormalPen(Color color) : Brush(kNormalPen), color(color) {}
    Color color;
};

/// The highlighter: a core in a coloured line, with a glow around it.
struct LightPen : Brush {
    LightPen(Color main, Color shadow, Color center)
        : Brush(kLightPen), mainColor(main), shadowColor(shadow), centerColor(center) {}
    Color mainColor;
    Color shadowColor;
    Color centerColor;
};

struct DoubleColorPen : Brush {
    DoubleColorPen(Color outside, Color inside)
        : Brush(kDoubleColorPen), outsideColor(outside), insideColor(inside) {}
    Color outsideColor;
    Color insideColor;
};

struct ChalkPen : Brush {
    explicit ChalkPen(Color color) : Brush(kChalkPen), color(color) {}
    Color color;
};

/// It changes colour with every move of the finger.
struct RandomColorPen : Brush {
    RandomColorPen() : Brush(kRandomColorPen) {}
};

struct Stamp : Brush {
    explicit Stamp(std::string frameName) : Brush(kStamp), fileName(std::move(frameName)) {}
    std::string fileName;
};

struct Eraser : Brush {
    Eraser() : Brush(kEraser) {}
};

}  // namespace PalvokDraw
