// The game's picture on the desktop: the game draws off the window, at the size it started with, and the
// host shows that picture in the window as large as fits, centred between calm bars. So neither a window
// manager nor full screen can cut the game or change its shape.
#pragma once

#include <GLES2/gl2.h>
#include <SDL_rect.h>

namespace host {

class GamePicture {
public:
    /// Needs the window's GL context to be current. Throws std::runtime_error when the display cannot draw
    /// off the window.
    explicit GamePicture(SDL_Point pixels);
    ~GamePicture();
    GamePicture(const GamePicture&) = delete;
    GamePicture& operator=(const GamePicture&) = delete;

    /// Into the window, whose drawable is `window` pixels. Outside this call the picture stays bound, so that
    /// whatever the game draws lands in it.
    void show(SDL_Point window);

private:
    SDL_Point pixels_;
    GLuint texture_ = 0, framebuffer_ = 0, program_ = 0;
};

}  // namespace host
