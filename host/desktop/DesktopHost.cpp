#include "host/desktop/DesktopHost.h"

#include <thread>

namespace host {

DesktopHost::DesktopHost(const GameConfiguration& configuration, Services::Settings settings)
    : services(std::move(settings), *this, [this](bool saved) { game.pictureDidSave(saved); }),
      game(configuration, [this](const BridgeCall& call) { return services.receive(call); }) {
    controls.setWindowSize(window.size().x, window.size().y);
    game.init(surface.x, surface.y);
}

void DesktopHost::run() {
    while (!closed && !services.wantsToQuit()) {
        SDL_Event event;
        if (minimised) {
            if (SDL_WaitEvent(&event)) handle(event);
            continue;
        }

        std::this_thread::sleep_until(clock.nextFrame());
        while (SDL_PollEvent(&event)) {
            handle(event);
        }
        const int frames = minimised ? 0 : clock.takeDueFrames(FrameClock::Clock::now());
        if (frames == 0) continue;
        for (int frame = 1; frame <= frames; ++frame) {
            runFrame(frame == frames);
        }
        window.present();
        services.carryOut();
    }
}

void DesktopHost::handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        closed = true;
    } else if (event.type != SDL_WINDOWEVENT) {
        controls.handle(event);
    } else if (const int change = event.window.event; change == SDL_WINDOWEVENT_MINIMIZED) {
        minimised = true;
        pause();
    } else if (minimised && (change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_SHOWN)) {
        minimised = false;
        resume();
    }
}

void DesktopHost::runFrame(bool paint) {
    const auto [touches, tilt, back] = controls.takeFrame();
    for (const auto& [phase, finger, x, y] : touches) {
        game.touch(phase, finger, x * static_cast<float>(surface.x), y * static_cast<float>(surface.y));
    }
    game.tilt(tilt.x, tilt.y, tilt.z);
    if (back) game.key(NativeKey::back);
    game.render(paint);
}

void DesktopHost::pause() {
    game.pause();
    controls.letGo();
}

void DesktopHost::resume() {
    // Clicks on the window while it stood still were not meant for whatever the game shows next.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_KEYDOWN, SDL_FINGERMOTION);
    clock = FrameClock{FrameClock::Clock::now()};
    game.resume();
}

void DesktopHost::tell(const std::string& message) {
    pause();
    window.tell(message);
    resume();
}

bool DesktopHost::confirm(const std::string& question, const std::string& yes, const std::string& no) {
    pause();
    const bool agreed = window.confirm(question, yes, no);
    if (!agreed) resume();
    return agreed;
}

}  // namespace host
