// Where the game's picture lies in a window of any shape. The game keeps the shape it started with, so a
// window that is resized, maximised or made full screen shows it as large as fits, centred, with bars beside
// or above it. The desktop host draws through this rectangle and reads the mouse back through it.
#pragma once

#include <SDL_rect.h>

#include <algorithm>

namespace host {

/// In the window's units, from its top left corner. Empty when the window has no room at all.
inline SDL_FRect fitInside(SDL_Point picture, SDL_Point window) {
    const float scale = std::min(static_cast<float>(window.x) / static_cast<float>(picture.x),
                                 static_cast<float>(window.y) / static_cast<float>(picture.y));
    const float width = scale * static_cast<float>(picture.x), height = scale * static_cast<float>(picture.y);
    return {(static_cast<float>(window.x) - width) / 2, (static_cast<float>(window.y) - height) / 2, width,
            height};
}

}  // namespace host
