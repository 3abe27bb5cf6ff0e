// The game's launch and its way into and out of the background, which the native entries set off. Also the
// two measures that every screen is laid out with.
#pragma once

#include "Classes/Prelude.h"

/// The size that the mini-games are designed for.
inline constexpr Size kMiniGameSizeDevice{320, 480};

/// Turns an offset in pixels of the art into points.
inline constexpr float sizeScale = 0.5f;

class SalonApplication {
public:
    /// The stage must know the size of its surface by now.
    void launch();
    void enterBackground();
    void enterForeground();
};
