// The input side of a node: what it asks to hear, and the calls that it then gets. A node hears
// only while it is on the stage, and registers anew each time it enters.
#pragma once

#include <cstdint>

#include "engine/input/Touch.h"

namespace engine {

class Responder {
public:
    /// Targeted touches, one at a time. Lower priority numbers are asked first, and among equals
    /// whoever registered last. Asking again for the same changes nothing.
    void takeTouches(int priority, Swallow swallow);
    /// Standard touches: all that no targeted handler swallowed.
    void watchTouches();
    void ignoreTouches() { touchMode_ = TouchMode::none; }

    void watchTilt(bool watch = true) { watchesTilt_ = watch; }
    void watchKeys(bool watch = true) { watchesKeys_ = watch; }

    /// Targeted. Returning true claims the touch, and only then do the other three follow.
    virtual bool touchBegan(const Touch&) { return false; }
    virtual void touchMoved(const Touch&) {}
    virtual void touchEnded(const Touch&) {}
    virtual void touchCancelled(const Touch&) {}

    /// Standard.
    virtual void touchesBegan(Touches) {}
    virtual void touchesMoved(Touches) {}
    virtual void touchesEnded(Touches) {}
    virtual void touchesCancelled(Touches) {}

    virtual void tilted(const Tilt&) {}
    virtual void backKeyPressed() {}
    virtual void menuKeyPressed() {}

protected:
    ~Responder() = default;
    void registerForInput();

private:
    friend class Input;
    enum class TouchMode { none, targeted, standard };

    void setTouchMode(TouchMode mode, int priority, Swallow swallow);

    TouchMode touchMode_ = TouchMode::none;
    int touchPriority_ = 0;
    Swallow swallow_ = Swallow::no;
    bool watchesTilt_ = false;
    bool watchesKeys_ = false;
    std::uint64_t touchTicket_ = 0;  // when it registered for touches
    std::uint64_t entryTicket_ = 0;  // when it entered the stage
};

}  // namespace engine
