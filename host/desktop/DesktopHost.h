// The desktop host's main loop: it joins the window, the controls and the services to the game.
#pragma once

#include "host/desktop/Controls.h"
#include "host/desktop/FrameClock.h"
#include "host/desktop/GamePicture.h"
#include "host/desktop/Services.h"
#include "host/desktop/Window.h"
#include "host/jni/GameLibrary.h"

namespace host {

class DesktopHost : private Dialogs {
public:
    DesktopHost(const GameConfiguration& configuration, Services::Settings settings);

    /// Plays until the window is closed or the player leaves.
    void run();

    /// Where another copy of the program finds the game's window.
    std::string windowAddress() const { return window_.address(); }

private:
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_WindowEvent& event);
    void runFrame(bool paint);
    void show();
    void pause();
    void resume();

    /// The window's boxes, with the game paused behind them.
    void tell(const std::string& message) override;
    bool confirm(const std::string& question, const std::string& yes, const std::string& no) override;

    Window window_;
    /// The game's shape and size for good.
    const SDL_Point surface_ = window_.gamePixels();
    GamePicture picture_{surface_};
    Controls controls_{surface_};
    Services services_;
    GameLibrary game_;
    FrameClock clock_{FrameClock::Clock::now()};
    bool minimised_ = false;
    bool closed_ = false;
};

}  // namespace host
