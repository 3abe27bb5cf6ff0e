// SDL's video as the desktop host sets it up, and the window with the game's GL context that it opens on it.
#pragma once

#include <SDL.h>

#include <memory>

namespace host {

/// SDL's video, set up for this desktop. A message box needs it, with or without a window. Throws
/// std::runtime_error, with one line for the user, when there is no display. One made while another lives, as
/// a box's while the program's does, leaves SDL as the other set it up when it goes.
struct Video {
    Video();
    ~Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
};

/// A window with the game's OpenGL ES 2 context.
struct WindowWithGl {
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
};

/// In the middle of the screen, with SDL's window flags. Throws std::runtime_error, with one line for the
/// user, when the display has no OpenGL ES 2.
WindowWithGl openWithGl(const char* title, SDL_Point size, Uint32 flags);

}  // namespace host
