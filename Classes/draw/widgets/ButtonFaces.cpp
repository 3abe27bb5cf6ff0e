/*
 * Icons are lists of tinted frames, and makeFace stacks them on a background to make a finished
 * button face. The pen and stamp functions only choose frames and tints, so one icon can serve for
 * several faces.
 */
#include "Classes/draw/widgets/ButtonFaces.h"

#include "Classes/draw/ResourcesLoader.h"

namespace PalvokDraw {

NineSlice* makeFace(std::string_view background, const Icon& icon, float iconScale, float drop) {
    NineSlice* face = NineSlice::createFromFrame(background);
    // Later parts are added over earlier ones, so the order within an icon is its order of
    // drawing.
    for (const IconPart& part : icon) {
        Sprite* sprite = face->add(Sprite::createFromFrame(part.frame));
        sprite->setColor(part.tint);
        sprite->setScale(iconScale);
        // Height counts upwards, hence the minus; `drop` is not multiplied by the icon's scale.
        sprite->setPosition(face->size().center() - Point{0, drop});
    }
    return face;
}

Icon penIcon(BrushType pen, int colorIndex) {
    // The table of pairs is read for every kind of pen, so the index must lie within it even for a
    // pen of one colour.
    const auto [outside, inside] = resources().getDoubleColors()[colorIndex];
    return penIcon(pen, pen == kDoubleColorPen ? outside : resources().getUsedColors()[colorIndex], inside);
}

Icon penIcon(BrushType pen, Color color, Color inside) {
    switch (pen) {
        case kNormalPen: return {{"draw_qbicd.png", color}, {"draw_qbic.png"}};
        case kLightPen: return {{"draw_ygbicd.png", color}, {"draw_ygbic.png"}, {"draw_ygbicg.png", color}};
        case kDoubleColorPen:
            return {{"draw_ssicd1.png", color}, {"draw_ssicd2.png", inside}, {"draw_ssic.png"}};
        case kChalkPen: return {{"draw_fbicd.png", color}, {"draw_fbic.png"}};
        default: return Icon{IconPart{"draw_sbic.png"}};
    }
}

Icon stampIcon(int stampIndex) {
    return Icon{IconPart{resources().getStampFiles()[stampIndex].fileName}};
}

}  // namespace PalvokDraw
