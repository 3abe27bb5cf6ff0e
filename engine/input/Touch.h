// What the player does with the device, as nodes get to see it.
#pragma once

#include <span>

#include "engine/core/Geometry.h"

namespace engine {

/// One finger, in window points.
struct Touch {
    int id = 0;
    Point location{};
    Point previous{};
};

/// The fingers of one event; never empty.
using Touches = std::span<const Touch>;

enum class TouchPhase { began, moved, ended, cancelled };

/// One reading of the accelerometer, in g.
struct Tilt {
    float x = 0;
    float y = 0;
    float z = 0;
};

enum class Key { back, menu };

/// Whether a touch that a node claims is kept from the handlers behind it.
enum class Swallow { no, yes };

/// Menu items, controls and drag tools: nodes that a finger can operate. A test host asks them.
class Touchable {
public:
    /// It is enabled and in sight, so it would take a touch inside `hitRect`.
    virtual bool wouldTakeTouch() const = 0;
    /// In the node's own space.
    virtual Rect hitRect() const = 0;

protected:
    ~Touchable() = default;
};

}  // namespace engine
