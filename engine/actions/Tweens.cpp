// The actions that change one thing about a node.
#include <algorithm>
#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

/// Reads a value from the node when it starts, and hands it to each step with the progress.
template <class Read, class Write>
class Change : public Tween {
public:
    Change(float seconds, Read read, Write write) : Tween(seconds), read_(read), write_(write) {}
    // Runs again for each round of a repeat, so a repeated moveBy() carries on from where the last
    // round ended.
    void start(Node& node) override { from_ = read_(node); }
    void apply(Node& node, float progress) override { write_(node, from_, progress); }

private:
    Read read_;
    Write write_;
    std::invoke_result_t<Read, Node&> from_{};
};

template <class Read, class Write>
ActionPtr change(float seconds, Read read, Write write) {
    return std::make_unique<Change<Read, Write>>(seconds, read, write);
}

template <class Value>
Value between(Value from, Value to, float progress) {
    // Returns the target itself at the end, because the sum could miss it by a rounding error.
    return progress == 1 ? to : from + (to - from) * progress;
}

int opacityBetween(int from, int to, float progress) {
    // The fraction is cut off, not rounded: halfway from 0 to 255 gives 127.
    return static_cast<int>(between(static_cast<float>(from), static_cast<float>(to), progress));
}

constexpr auto positionOf = [](Node& node) { return node.position(); };
constexpr auto scaleOf = [](Node& node) { return Point{node.scaleX(), node.scaleY()}; };
constexpr auto rotationOf = [](Node& node) { return node.rotation(); };
constexpr auto opacityOf = [](Node& node) { return node.opacity(); };
constexpr auto visibilityOf = [](Node& node) { return node.isVisible(); };

void setScale(Node& node, Point scale) {
    node.setScale(scale.x, scale.y);
}

class FadeIn : public Tween {
public:
    using Tween::Tween;
    void cue(Node& node) override { node.setFade(0); }  // or a new sprite would flash for a frame
    void apply(Node& node, float progress) override { node.setFade(opacityBetween(0, 255, progress)); }
};

class Flipbook : public Tween {
public:
    // The base is initialised first, so the frames are counted before they are moved into the
    // member.
    Flipbook(float secondsEach, std::vector<Frame> frames)
        : Tween(static_cast<double>(secondsEach) * static_cast<double>(frames.size())),
          frames_(std::move(frames)) {}

    // An index that no picture has, so the first step always counts as a change and shows its
    // picture, in each round of a repeat too.
    void start(Node&) override { shown_ = frames_.size(); }
    void apply(Node& node, float progress) override {
        auto* sprite = dynamic_cast<Sprite*>(&node);
        // On a node that is not a sprite this changes nothing, but it still takes its full time.
        if (!sprite || frames_.empty()) return;
        // The small addition keeps a rounding error from holding back a page that is due. With 4
        // pictures, progress 0.25 gives page 1, and progress 1 gives 4, which the next line limits
        // to 3.
        const auto page = static_cast<std::size_t>(progress * static_cast<float>(frames_.size()) + 1e-4f);
        const std::size_t due = std::min(page, frames_.size() - 1);
        // Calls show() only when the page changes, not at every step.
        if (std::exchange(shown_, due) != due) sprite->show(frames_[due]);
    }

private:
    std::vector<Frame> frames_;
    std::size_t shown_ = 0;
};

class Pause : public Tween {
public:
    using Tween::Tween;
    void apply(Node&, float) override {}
};

class Instant : public Tween {
public:
    // With a duration of 0, the first step is also the last: Tween passes progress 1 without
    // dividing, and the deed is done once.
    explicit Instant(std::function<void(Node*)> deed) : Tween(0), deed_(std::move(deed)) {}
    void apply(Node& node, float) override { deed_(&node); }

private:
    std::function<void(Node*)> deed_;
};

}  // namespace

ActionPtr moveTo(float seconds, Point target) {
    return change(seconds, positionOf,
                  [=](Node& node, Point from, float t) { node.setPosition(between(from, target, t)); });
}

// Each step sets the position from the starting point, not from the last step. Two moves run
// together on one node therefore do not add up; the one stepped last wins.
ActionPtr moveBy(float seconds, Point offset) {
    return change(seconds, positionOf,
                  [=](Node& node, Point from, float t) { node.setPosition(from + offset * t); });
}

ActionPtr jumpTo(float seconds, Point target, float height, int jumps) {
    return change(seconds, positionOf, [=](Node& node, Point from, float t) {
        // How far the present jump has got, from 0 up to 1. The curve 4 * hop * (1 - hop) is 0 on
        // the ground and 1 in the middle. With 2 jumps, t = 0.25 is the top of the first and t =
        // 0.5 the landing. At t = 1 the remainder is 0, so the node lands exactly on the target.
        const float hop = std::fmod(t * static_cast<float>(jumps), 1.0f);
        node.setPosition(between(from, target, t) + Point{0, 4 * height * hop * (1 - hop)});
    });
}

ActionPtr scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

ActionPtr scaleTo(float seconds, float scaleX, float scaleY) {
    return change(seconds, scaleOf, [=](Node& node, Point from, float t) {
        setScale(node, between(from, Point{scaleX, scaleY}, t));
    });
}

// The target is worked out from the scale at the start, so repeating it multiplies: a factor of 2
// run twice gives 4 times the size.
ActionPtr scaleBy(float seconds, float factor) {
    return change(seconds, scaleOf,
                  [=](Node& node, Point from, float t) { setScale(node, between(from, from * factor, t)); });
}

ActionPtr rotateTo(float seconds, float degrees) {
    return change(seconds, rotationOf, [=](Node& node, float from, float t) {
        // Brings the difference into -180 to 180. From 350 to 10 it is -340, which becomes 20, so
        // the node turns from -10 (the same angle as 350) up to 10. It ends on the number asked
        // for, without extra whole turns.
        const float turn = std::remainder(degrees - from, 360.0f);
        node.setRotation(between(degrees - turn, degrees, t));
    });
}

ActionPtr rotateBy(float seconds, float degrees) {
    return change(seconds, rotationOf,
                  [=](Node& node, float from, float t) { node.setRotation(from + degrees * t); });
}

ActionPtr fadeIn(float seconds) {
    return std::make_unique<FadeIn>(seconds);
}

ActionPtr fadeOut(float seconds) {
    return change(seconds, opacityOf,
                  [](Node& node, int, float t) { node.setFade(opacityBetween(255, 0, t)); });
}

ActionPtr fadeTo(float seconds, int opacity) {
    return change(seconds, opacityOf,
                  [=](Node& node, int from, float t) { node.setFade(opacityBetween(from, opacity, t)); });
}

ActionPtr blink(float seconds, int times) {
    return change(seconds, visibilityOf, [=](Node& node, bool wasVisible, float t) {
        // Each blink is hidden for its first half and visible for its second, whatever the node
        // was before. The old state returns only at t = 1, so a blink that is stopped early leaves
        // the node as the last step set it.
        node.setVisible(t == 1 ? wasVisible : std::fmod(t * static_cast<float>(times), 1.0f) > 0.5f);
    });
}

ActionPtr animate(float secondsEach, const std::vector<std::string>& files) {
    std::vector<Frame> frames;
    // The textures are fetched when the action is made, not when it first runs.
    for (const std::string& file : files) frames.push_back(Frame::whole(pictures().texture(file)));
    return animateFrames(secondsEach, std::move(frames));
}

ActionPtr animateFrames(float secondsEach, std::vector<Frame> frames) {
    return std::make_unique<Flipbook>(secondsEach, std::move(frames));
}

ActionPtr wait(float seconds) {
    return std::make_unique<Pause>(seconds);
}

ActionPtr call(Callback<Node*> callback) {
    return std::make_unique<Instant>(std::move(callback));
}

ActionPtr removeSelf() {
    // std::function accepts the member function as it is and calls it on the node it is handed.
    return std::make_unique<Instant>(&Node::removeFromParent);
}

}  // namespace engine
