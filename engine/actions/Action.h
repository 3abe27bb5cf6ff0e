// What an action is. The ready-made ones are in Actions.h; derive from `Tween` for one of your own.
#pragma once

#include <limits>
#include <memory>

namespace engine {

class Node;

inline constexpr double kEndless = std::numeric_limits<double>::infinity();

/// Durations are written in single precision, where 0.3 is a hair more than eighteen frames.
inline bool hasElapsed(double time, double duration) {
    return time + 1e-5 >= duration;
}

/// One run of an action on a node. A callback may stop it half way through a step.
struct Performance {
    Node& node;
    bool stopped = false;
};

class Action {
public:
    virtual ~Action() = default;

    /// In seconds; may be 0 or `kEndless`.
    virtual double duration() const = 0;
    /// Called as the action is given to a node, for a look that must not wait for the first step.
    virtual void cue(Node&) {}
    /// Called right before the first step, and again for each round of a repeat.
    virtual void start(Node&) {}
    /// Brings the node to where it is `time` seconds in. The last call has exactly `duration()`.
    virtual void seek(Performance& performance, double time) = 0;
};

using ActionPtr = std::unique_ptr<Action>;

/// An action that takes a fixed time and only needs to know how far along it is.
class Tween : public Action {
public:
    explicit Tween(double seconds) : seconds_(seconds) {}

    double duration() const override { return seconds_; }
    void seek(Performance& performance, double time) override {
        apply(performance.node, time >= seconds_ ? 1.0f : static_cast<float>(time / seconds_));
    }
    /// `progress` runs from 0 to exactly 1.
    virtual void apply(Node& node, float progress) = 0;

private:
    double seconds_;
};

}  // namespace engine
