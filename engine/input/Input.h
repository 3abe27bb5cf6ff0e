// Takes touches, tilt and keys from the host and hands them to the nodes that asked for them.
#pragma once

#include <map>
#include <vector>

#include "engine/core/Service.h"
#include "engine/input/Touch.h"

namespace engine {

class Node;

class Input {
public:
    /// One event of one finger, in surface pixels from the top left corner, as hosts have them.
    void touchAtPixel(TouchPhase phase, int id, Point pixel);
    /// The same in window points.
    void touch(TouchPhase phase, int id, Point location);
    void tilt(const Tilt& reading);
    void key(Key key);

    /// Cancels every touch under way. The stage does this before a scene leaves, and on pause.
    void cancelTouches();

private:
    struct Finger {
        Touch touch;
        std::vector<Weak<Node>> claimers;
        bool swallowed = false;
    };

    void begin(int id, Point location);
    void finish(int id, TouchPhase phase);
    void deliver(Finger finger, TouchPhase phase);

    template <class Filter>
    static std::vector<Node*> listeners(Filter filter);
    static std::vector<Node*> targetedHandlers();
    static std::vector<Node*> standardHandlers();

    std::map<int, Finger> fingers_;
};

inline Input& input() {
    return service<Input>();
}

}  // namespace engine
