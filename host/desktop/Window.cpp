#include "host/desktop/Window.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Print.h"
#include "host/desktop/MessageBox.h"
#include "host/desktop/WindowManager.h"

namespace host {

namespace {

constexpr const char* kTitle = "Sparkle Salon  (Esc: back, Left/Right: tilt, Space: shake, F11: full screen)";

// The game's 2:3, as tall as leaves room for a title bar. The game keeps the shape that it starts with.
SDL_Point sizeThatFits() {
    constexpr SDL_Point kAspect{2, 3};
    constexpr int kPercentOfDisplay = 90;

    SDL_Rect display{0, 0, 1024, 768};
    SDL_GetDisplayUsableBounds(0, &display);
    const int unit = std::min(display.w / kAspect.x, display.h / kAspect.y) * kPercentOfDisplay / 100;
    return {unit * kAspect.x, unit * kAspect.y};
}

// The smallest window still shows the game whole and lets a mouse hit its smallest buttons, the crosses that
// close a panel, 44 points wide: there they are 24 pixels across, as large as a pointer's target should be
// at least. The game's 2:3 stays, as it does at any size.
constexpr SDL_Point kSmallest{180, 270};

}  // namespace

Window::Window(std::filesystem::path font) : font_(std::move(font)) {
    opened_ = sizeThatFits();
    auto [window, context] = openWithGl(kTitle, opened_, SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE);
    window_ = std::move(window);
    context_ = std::move(context);
    SDL_SetWindowMinimumSize(window_.get(), kSmallest.x, kSmallest.y);
    SDL_GL_SetSwapInterval(1);
    // SDL centres the content, and a window manager puts the frame's corner where the window asked to be, as
    // X's conventions say: the content lands lower, on a small screen partly off it.
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(std::max(SDL_GetWindowDisplayIndex(window_.get()), 0), &usable) == 0)
        keepFrameWithin(window_.get(), usable);
}

std::string Window::address() const {
    return addressOf(window_.get());
}

SDL_Point Window::size() const {
    SDL_Point size;
    SDL_GetWindowSize(window_.get(), &size.x, &size.y);
    return size;
}

SDL_Point Window::sizeInPixels() const {
    SDL_Point size;
    SDL_GL_GetDrawableSize(window_.get(), &size.x, &size.y);
    return size;
}

SDL_Point Window::gamePixels() const {
    const float density = static_cast<float>(sizeInPixels().x) / static_cast<float>(std::max(size().x, 1));
    return {static_cast<int>(std::lround(density * static_cast<float>(opened_.x))),
            static_cast<int>(std::lround(density * static_cast<float>(opened_.y)))};
}

void Window::toggleFullScreen() {
    SDL_Window* window = window_.get();
    if (beforeCovering_) {
        placeContent(window, *beforeCovering_);
        beforeCovering_.reset();
        return;
    }
    const Uint32 flags = SDL_GetWindowFlags(window);
    // Without a window manager, or under one that grants no full screen, SDL would tell the game of a
    // screen-sized window that stays as it is, and the game would draw a picture cut to it. The window covers
    // the screen itself then, its content from the screen's corner and any frame beyond the edges, and the
    // game's picture follows as it does any resize. The place to give back is the content's, which a frame
    // does not shift.
    if (!(flags & SDL_WINDOW_FULLSCREEN) && !fullScreenIsGranted(window)) {
        SDL_Rect screen;
        const auto was = contentPlace(window);
        if (!was || SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window), 0), &screen) != 0)
            return;
        beforeCovering_ = was;
        placeContent(window, screen);
        return;
    }
    if (!(flags & SDL_WINDOW_FULLSCREEN)) {
        wasMaximised_ = flags & SDL_WINDOW_MAXIMIZED;
        SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
        return;
    }
    // Left to itself, SDL would give back the window's size from before it was maximised.
    SDL_SetWindowFullscreen(window, 0);
    if (wasMaximised_) SDL_MaximizeWindow(window);
}

void Window::present() {
    SDL_GL_SwapWindow(window_.get());
}

void Window::tell(const std::string& message) {
    ask(message, {"OK"});
}

bool Window::confirm(const std::string& question, const std::string& yes, const std::string& no) {
    return ask(question, {no, yes}) == 1;
}

std::size_t Window::ask(const std::string& message, const std::vector<std::string>& buttons) {
    std::size_t choice = 0;
    try {
        const auto repaint = [this] {
            SDL_GL_MakeCurrent(window_.get(), context_.get());
            if (paint_) paint_();
        };
        choice = showMessageBox({.game = window_.get(), .repaint = repaint}, font_, message, buttons);
    } catch (const std::runtime_error& error) {
        engine::print(engine::Stream::error, "salon: cannot show \"{}\" ({})\n", message, error.what());
    }
    SDL_GL_MakeCurrent(window_.get(), context_.get());
    SDL_SetWindowInputFocus(window_.get());  // not every window manager hands the keys back
    return choice;
}

}  // namespace host
