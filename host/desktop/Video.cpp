#include "host/desktop/Video.h"

#include <fmt/format.h>

#include <stdexcept>

#include "host/desktop/Services.h"

namespace host {

namespace {

[[noreturn]] void fail(const char* what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

/// The Videos that live: the last to go shuts SDL down, which forgets every hint.
int videos = 0;

}  // namespace

Video::Video() {
    // Left to itself, SDL falls back on a driver that shows nothing and the game would run unseen.
    const bool wayland = SDL_getenv("WAYLAND_DISPLAY") != nullptr;
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, wayland ? "wayland,x11" : "x11", SDL_HINT_DEFAULT);
    SDL_SetHint(SDL_HINT_APP_NAME, kGameName);
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("there is no display to open a window on");
    ++videos;
    SDL_StopTextInput();  // An input method would take Space for itself.
}

Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (--videos == 0) SDL_Quit();
}

WindowWithGl openWithGl(const char* title, SDL_Point size, Uint32 flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    WindowWithGl opened;
    opened.window.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                         size.y, SDL_WINDOW_OPENGL | flags));
    if (opened.window) opened.context.reset(SDL_GL_CreateContext(opened.window.get()));
    if (!opened.context) fail("this display has no OpenGL ES 2");
    return opened;
}

}  // namespace host
