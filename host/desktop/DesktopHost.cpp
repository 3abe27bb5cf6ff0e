/*
 * Runs the game at its own pace inside a desktop window. Each turn of the loop waits until the
 * next frame is due, sorts the waiting events, runs the frames that are due and then shows the
 * picture once. Minimising and message boxes go through pause(), which drops held input, and
 * resume(), which restarts the clock.
 */
#include "host/desktop/DesktopHost.h"

#include <thread>

#include "host/memory/LargeBlocks.h"

namespace host {

DesktopHost::DesktopHost(const GameConfiguration& configuration, Services::Settings settings)
    : window_(configuration.packageDir / "font.ttf"),
      services_(std::move(settings), *this, [this](bool saved) { game_.pictureDidSave(saved); }),
      game_(configuration, [this](const BridgeCall& call) { return services_.receive(call); }) {
    giveLargeBlocksBack();  // now that the driver has made its own start
    game_.init(surface_.x, surface_.y);
    window_.paintWith([this] { show(); });
}

void DesktopHost::run() {
    while (!closed_ && !services_.wantsToQuit()) {
        SDL_Event event;
        if (minimised_) {
            if (SDL_WaitEvent(&event)) handle(event);
            continue;
        }

        std::this_thread::sleep_until(clock_.nextFrame());
        while (SDL_PollEvent(&event)) {
            handle(event);
        }
        // Counted after the events, since one of them may have minimised the window. At 40 ms past
        // the due time, 40 / 16.7 + 1 gives 3 frames, of which only the last is painted.
        const int frames = minimised_ ? 0 : clock_.takeDueFrames(FrameClock::Clock::now());
        if (frames == 0) continue;
        for (int frame = 1; frame <= frames; ++frame) {
            runFrame(frame == frames);
        }
        show();
        services_.carryOut();
    }
}

void DesktopHost::handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        closed_ = true;
    } else if (event.type == SDL_WINDOWEVENT) {
        handleWindow(event.window);
        controls_.handle(event, window_.size());
    } else if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && !event.key.repeat) {
        window_.toggleFullScreen();
    } else {
        controls_.handle(event, window_.size());
    }
}

void DesktopHost::handleWindow(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_MINIMIZED) {
        minimised_ = true;
        pause();
    } else if (minimised_ &&
               (event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_SHOWN)) {
        minimised_ = false;
        resume();
    }
}

void DesktopHost::runFrame(bool paint) {
    // This empties the gathered input, so when several frames run in a row the first gets the
    // touches and the back press, and the others only the tilt.
    const auto [touches, tilt, back] = controls_.takeFrame();
    for (const auto& [phase, finger, x, y] : touches) {
        game_.touch(phase, finger, x * static_cast<float>(surface_.x), y * static_cast<float>(surface_.y));
    }
    game_.tilt(tilt.x, tilt.y, tilt.z);
    if (back) game_.key(NativeKey::back);
    game_.render(paint);
}

void DesktopHost::show() {
    picture_.show(window_.sizeInPixels());
    window_.present();
}

void DesktopHost::pause() {
    game_.pause();
    controls_.letGo();
}

void DesktopHost::resume() {
    // A fresh clock owes no frames for the time spent paused.
    clock_ = FrameClock{FrameClock::Clock::now()};
    game_.resume();
}

void DesktopHost::tell(const std::string& message) {
    pause();
    window_.tell(message);
    resume();
}

bool DesktopHost::confirm(const std::string& question, const std::string& yes, const std::string& no) {
    pause();
    const bool agreed = window_.confirm(question, yes, no);
    // After a yes the game stays paused.
    if (!agreed) resume();
    return agreed;
}

}  // namespace host
