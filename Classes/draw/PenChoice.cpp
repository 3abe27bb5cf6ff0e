/*
 * Lets one set of methods serve all pens: a table says which members of PenChoice hold the colour
 * and scale of each kind, and the methods reach them through it by pen type. makeBrush turns the
 * current choice into a brush for the canvas.
 */
#include "Classes/draw/PenChoice.h"

#include "Classes/draw/ResourcesLoader.h"

namespace PalvokDraw {
namespace {

struct PenMembers {
    int PenChoice::*colorIndex;
    float PenChoice::*scale;
    float widthPerScale;
};

// Indexed by BrushType, so the rows keep the order of its first five values; a stamp or an eraser
// would read past the end.
constexpr std::array<PenMembers, kPenKinds> kPens{{
    {&PenChoice::normalPenColorIndex, &PenChoice::normalPenScale, 1},
    {&PenChoice::lightPenColorIndex, &PenChoice::lightPenScale, 2},
    {&PenChoice::doubleColorPenColorIndex, &PenChoice::doubleColorPenScale, 2},
    {&PenChoice::chalkPenColorIndex, &PenChoice::chalkPenScale, 1},
    {nullptr, &PenChoice::randomColorPenScale, 1},
}};

Brush* makePen(BrushType pen, int colorIndex) {
    // Both lists are read whatever the pen, so the index must fit both, even for the colour pen,
    // which arrives with 0.
    const Color color = resources().getUsedColors()[colorIndex];
    const DoubleColorPenFile pair = resources().getDoubleColors()[colorIndex];
    switch (pen) {
        case kNormalPen: return make<NormalPen>(color);
        case kLightPen: return make<LightPen>(color, color, kWhite);
        case kDoubleColorPen: return make<DoubleColorPen>(pair.outsideColor, pair.insideColor);
        case kChalkPen: return make<ChalkPen>(color);
        default: return make<RandomColorPen>();
    }
}

}  // namespace

bool PenChoice::hasColor(BrushType pen) {
    return kPens[pen].colorIndex != nullptr;
}

int PenChoice::colorIndexOf(BrushType pen) const {
    return hasColor(pen) ? this->*kPens[pen].colorIndex : 0;
}

void PenChoice::setColorIndex(int index) {
    if (kPens[penType].colorIndex) this->*kPens[penType].colorIndex = index;
}

float PenChoice::width() const {
    return this->*kPens[penType].scale * kPens[penType].widthPerScale;
}

void PenChoice::setWidth(float width) {
    // The inverse of width: 2.5 for the light pen is stored as 1.25, and read back as 1.25 * 2 =
    // 2.5.
    this->*kPens[penType].scale = width / kPens[penType].widthPerScale;
}

Brush* PenChoice::makeBrush() const {
    Brush* brush = makePen(penType, colorIndexOf(penType));
    brush->setScale(this->*kPens[penType].scale);
    return brush;
}

}  // namespace PalvokDraw
