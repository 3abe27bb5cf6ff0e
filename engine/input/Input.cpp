/*
 * Turns host events into calls on nodes of the running scene. `begin` offers a new touch to the
 * targeted handlers and records in `fingers_` who claimed it and whether it was swallowed. Later
 * events find the finger by id and go through `deliver` to the claimers and, unless swallowed, to
 * the standard handlers. A handler may change the scene stack, so the loops ask the stage again
 * before they call the next node.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/scene/Stage.h"

namespace engine {
namespace {

void tellTargeted(Node& node, TouchPhase phase, const Touch& touch) {
    if (phase == TouchPhase::moved) node.touchMoved(touch);
    if (phase == TouchPhase::ended) node.touchEnded(touch);
    if (phase == TouchPhase::cancelled) node.touchCancelled(touch);
}

void tellStandard(Node& node, TouchPhase phase, const Touch& touch) {
    const Touches touches{&touch, 1};
    switch (phase) {
        case TouchPhase::began: return node.touchesBegan(touches);
        case TouchPhase::moved: return node.touchesMoved(touches);
        case TouchPhase::ended: return node.touchesEnded(touches);
        case TouchPhase::cancelled: return node.touchesCancelled(touches);
    }
}

}  // namespace

/// Nobody keeps a register: listeners are looked up in the running scene, in the order they entered.
/// The list is made before the first call, so changes count from the next dispatch.
template <class Filter>
std::vector<Node*> Input::listeners(Filter filter) {
    std::vector<Node*> nodes;
    stage().forEachNode([&](Node& node) {
        if (filter(node)) nodes.push_back(&node);
    });
    std::ranges::sort(nodes, {}, [](const Node* node) { return node->entryTicket_; });
    return nodes;
}

std::vector<Node*> Input::targetedHandlers() {
    auto nodes = listeners([](Node& node) { return node.touchMode_ == Responder::TouchMode::targeted; });
    // The tickets stand crosswise, so priority sorts upwards and tickets downwards. With
    // (priority, ticket) pairs (0, 7), (0, 9) and (-1, 5) the order is (-1, 5), (0, 9), (0, 7).
    std::ranges::sort(nodes, [](const Node* a, const Node* b) {
        return std::tie(a->touchPriority_, b->touchTicket_) < std::tie(b->touchPriority_, a->touchTicket_);
    });
    return nodes;
}

std::vector<Node*> Input::standardHandlers() {
    return listeners([](Node& node) { return node.touchMode_ == Responder::TouchMode::standard; });
}

void Input::touchAtPixel(TouchPhase phase, int id, Point pixel) {
    touch(phase, id, stage().pixelToWindow(pixel));
}

void Input::touch(TouchPhase phase, int id, Point location) {
    // A finger that lifts while input is held back is cancelled when the stage follows the stack.
    if (!stage().acceptsInput() || !std::isfinite(location.x + location.y)) return;
    if (phase == TouchPhase::began) return begin(id, location);

    const auto finger = fingers_.find(id);
    // A finger whose beginning was not taken in, say because the stage was holding input back,
    // stays unknown until it begins again.
    if (finger == fingers_.end()) return;
    Touch& touch = finger->second.touch;
    touch.previous = std::exchange(touch.location, location);
    if (phase == TouchPhase::moved) {
        deliver(finger->second, phase);
    } else {
        finish(id, phase);
    }
}

void Input::begin(int id, Point location) {
    if (fingers_.contains(id)) finish(id, TouchPhase::cancelled);  // the host lost its end

    Finger finger{{id, location, location}, {}};
    // Listed before any targeted handler runs, so a node that one of them brings in does not hear
    // this touch begin.
    const auto standard = standardHandlers();
    for (Node* node : targetedHandlers()) {
        if (finger.swallowed || !stage().acceptsInput()) break;
        // Read before the call, since `touchBegan` may register the node anew with another
        // setting.
        const Swallow swallow = node->swallow_;
        if (!node->touchBegan(finger.touch)) continue;
        finger.claimers.emplace_back(node);
        finger.swallowed = swallow == Swallow::yes;
    }
    // Stored before the standard handlers are told, so that if one of them cancels all touches,
    // the claimers hear of it too.
    fingers_[id] = finger;
    for (Node* node : standard) {
        if (!finger.swallowed && stage().acceptsInput()) tellStandard(*node, TouchPhase::began, finger.touch);
    }
}

void Input::finish(int id, TouchPhase phase) {
    // The id must be in the map. The entry is taken out before anyone is told, so a handler that
    // calls `cancelTouches` cannot end the same finger twice.
    deliver(std::move(fingers_.extract(id).mapped()), phase);
}

// Works on its own copy of the finger, because a handler may remove the entry from `fingers_`
// during the loop.
void Input::deliver(Finger finger, TouchPhase phase) {
    // Claimers that are gone, have left the stage or no longer take targeted touches get nothing
    // more, not even a cancel.
    std::erase_if(finger.claimers, [](const Node* node) {
        return !node || !node->isOnStage() || node->touchMode_ != Responder::TouchMode::targeted;
    });
    const auto standard = finger.swallowed ? std::vector<Node*>{} : standardHandlers();

    // Once a handler has changed the scene stack the rest get no more input, but they must
    // still learn that their finger is gone.
    const auto pass = [phase](Node& node, const Touch& touch, auto tell) {
        if (stage().acceptsInput()) {
            tell(node, phase, touch);
        } else if (phase != TouchPhase::moved) {
            tell(node, TouchPhase::cancelled, touch);
        }
    };
    for (Node* node : finger.claimers) pass(*node, finger.touch, tellTargeted);
    for (Node* node : standard) pass(*node, finger.touch, tellStandard);
}

// Goes straight to `finish`, past the check in `touch`, so it also works while the stage takes no
// input.
void Input::cancelTouches() {
    while (!fingers_.empty()) finish(fingers_.begin()->first, TouchPhase::cancelled);
}

void Input::tilt(const Tilt& reading) {
    // One NaN or infinite part makes the sum non-finite, so a single test covers all three.
    if (!std::isfinite(reading.x + reading.y + reading.z)) return;
    for (Node* node : listeners([](Node& node) { return node.watchesTilt_; })) {
        if (stage().acceptsInput()) node->tilted(reading);
    }
}

void Input::key(Key key) {
    for (Node* node : listeners([](Node& node) { return node.watchesKeys_; })) {
        if (!stage().acceptsInput()) return;
        key == Key::back ? node->backKeyPressed() : node->menuKeyPressed();
    }
}

}  // namespace engine
