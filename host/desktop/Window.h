// The desktop host's window, portrait at first, with its GL context and its message boxes. The player or the
// window manager may give it any size.
#pragma once

#include "host/desktop/Services.h"
#include "host/desktop/Video.h"

#include <SDL.h>

#include <functional>
#include <memory>
#include <optional>

namespace host {

class Window : public Dialogs {
public:
    /// Throws std::runtime_error, with one line for the user, when there is no display or no OpenGL ES 2.
    /// The font is for the message boxes.
    explicit Window(std::filesystem::path font);

    SDL_Point size() const;
    /// Larger than size() on a high-density screen.
    SDL_Point sizeInPixels() const;
    /// The game's picture: the shape that the window opened with, at the display's pixels, even when a window
    /// manager has already given the window another size.
    SDL_Point gamePixels() const;
    /// Full screen on the display that the window is on, or back to the window as it was, maximised or not.
    void toggleFullScreen();
    void present();
    /// How the game's picture is painted into the window. While a box is up, the window paints it again
    /// whenever what it showed may have been lost.
    void paintWith(std::function<void()> paint) { paint_ = std::move(paint); }
    /// Where another copy of the program finds this window. Empty when the display cannot say.
    std::string address() const;

    void tell(const std::string& message) override;
    bool confirm(const std::string& question, const std::string& yes, const std::string& no) override;

private:
    std::size_t ask(const std::string& message, const std::vector<std::string>& buttons);

    std::filesystem::path font_;
    Video video_;
    SDL_Point opened_{};
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context_{nullptr, SDL_GL_DeleteContext};
    bool wasMaximised_ = false;
    /// Where the window's content was before the window was made to cover the screen without SDL's full
    /// screen.
    std::optional<SDL_Rect> beforeCovering_;
    std::function<void()> paint_;
};

}  // namespace host
