// The pictures, colours and places in which the toenail close-up and the claw close-up differ.
#pragma once

#include <array>
#include <span>

#include "Classes/Prelude.h"

/// The tool rows, in the order in which the arrows go through them.
enum DecorateStep {
    kWidePolish,
    kThinPolish,
    kFrenchTip,
    kPattern,
    kFrenchPattern,
    kGem,
    kCartoon,
    kStepCount
};

struct CloseUpStyle {
    /// A family of designs: the format of the icons to choose from, and of what then goes on the nail.
    struct Designs {
        const char* icon;
        const char* onNail;
    };

    struct Bottle {
        const char* polish;  ///< tinted
        const char* over;
        const char* under;  ///< may be null
        float scale;
    };

    /// The pop-up picker. Its categories are the two polishes and then `designs`.
    struct Picker {
        std::array<int, kStepCount> cellCounts;
        std::array<Bottle, 2> bottles;
        int thinColorOffset;             ///< from a thin bottle's number to its colour
        std::array<Designs, 5> designs;  ///< tips, patterns, gems, cartoons, French patterns
        bool iconsInSheet;
        bool usesEditPanel;
    };

    const char* background;
    Point backgroundSide;
    Scene* (*overview)();
    const char* referenceToe;  ///< measured to place the toe
    float toeTop;              ///< in art pixels
    const char* undoPressed;
    const char* done;
    const char* donePressed;
    int doneZ;
    bool showsLeftArrowEarly;  ///< already while the second row slides in
    std::span<const Color> polishColors;
    Designs patterns, frenchPatterns, gems, cartoons;
    const char* tipMaskFormat;
    Picker picker;

    /// The index counts from 1.
    Color setNailPolishColor(int index) const { return polishColors[index - 1]; }
};
