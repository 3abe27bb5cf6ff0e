// The faces of the drawing module's buttons: a background from the sheets, with icons on it.
#pragma once

#include "Classes/draw/Brush.h"

namespace PalvokDraw {

/// One layer of an icon.
struct IconPart {
    std::string frame;
    Color tint = kWhite;
};
using Icon = std::vector<IconPart>;

/// The icon lies in the middle, or `drop` points below it.
NineSlice* makeFace(std::string_view background, const Icon& icon = {}, float iconScale = 1, float drop = 0);

/// A pen, in the colour or the pair of colours at this index.
Icon penIcon(BrushType pen, int colorIndex);
/// Only the two-colour pen has an inside; `color` is then its outside.
Icon penIcon(BrushType pen, Color color, Color inside);
Icon stampIcon(int stampIndex);

/// Gives a button its normal face and one for another state. It does not grow under the finger.
template <class Kind>
Kind* withFaces(Kind* button, NineSlice* normal, Control::State state, NineSlice* other) {
    button->setBackground(Control::State::normal, normal);
    button->setBackground(state, other);
    button->setZoomsWhenPressed(false);
    return button;
}

}  // namespace PalvokDraw
