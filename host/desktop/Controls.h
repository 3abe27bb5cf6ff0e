// Makes a phone of the desktop: the mouse is a finger, the arrow keys tilt and Space shakes. The desktop host
// feeds it SDL's events and asks it, before each frame, what the game should feel.
#pragma once

#include "Classes/frame/NativeEntries.h"

#include <SDL.h>

#include <map>
#include <vector>

namespace host {

class Controls {
public:
    /// The position is a fraction of the game's picture, from its top left corner.
    struct Touch {
        NativeTouchPhase phase;
        int finger;
        float x, y;
        bool operator==(const Touch&) const = default;
    };

    struct Tilt {
        float x, y, z;
    };

    struct Frame {
        std::vector<Touch> touches;
        Tilt tilt;
        bool back;
    };

    /// The game's picture has this shape, and lies in the window as large as fits and centred.
    explicit Controls(SDL_Point picture) : shape_(picture) {}

    /// The window's size is as it is now, in the units of SDL's mouse events. A window resized while a
    /// message box held the events is read afresh, so a press lands where the game is drawn. A frame's events
    /// come whole: a release of Esc among them that the keyboard's leaving the window brought is no back
    /// press.
    void handle(const SDL_Event& event, SDL_Point window);

    /// Treatments count moves, so a finger makes at most one in a frame however fast the mouse reports.
    Frame takeFrame();

    /// Forgets fingers and keys whose release the window will not see. Pausing has cancelled them in the
    /// game.
    void letGo();

private:
    static constexpr int kMouseFinger = 0;

    void handleKey(const SDL_KeyboardEvent& key);
    void handleButton(bool down, SDL_FPoint at);
    void handleFinger(const SDL_TouchFingerEvent& event);
    Touch touchAt(NativeTouchPhase phase, int finger, SDL_FPoint at) const;
    void add(const Touch& touch);
    Tilt nextTilt();

    SDL_Point shape_;
    SDL_FPoint window_{1, 1};
    SDL_FRect picture_{0, 0, 1, 1};
    std::vector<Touch> touches_;
    std::map<SDL_FingerID, int> fingers_;
    int lastFinger_ = kMouseFinger;
    bool mouseDown_ = false;
    bool left_ = false, right_ = false, back_ = false;
    bool shakeHeld_ = false;
    int shakeFramesLeft_ = 0;
    float lean_ = 0;
};

}  // namespace host
