// Where things lie on the hand of level 1. The hand spa and its close-up read this.
#pragma once

#include "Classes/frame/GameSharedService.h"

/// One for each of the three dirty spots.
template <class T>
using PerSpot = std::array<T, 3>;

/// What differs between a phone and a tablet. Points are fractions of the design size.
struct HandSpaLayout {
    static const HandSpaLayout& current();

    float tabletOffsetX;  ///< in points; moves the hand with its fingers, dirt and foam, but not the hints
    PerSpot<Point> dirt;  ///< also each spot's first heap of foam
    PerSpot<Point> secondFoam;
    Point dropsCenter;
    PerNail<Point> fingerPrompts;
};

/// A hangnail is a piece of skin over a sore spot, both children of the finger and found by their tags.
struct HangnailKind {
    const char* piece;
    const char* underlay;
    Point anchor;
    int pieceTag;
    int underlayTag;
};

extern const HangnailKind kLeftHangnail;
extern const HangnailKind kRightHangnail;
