/*
 * Computes once how far the layer may move, then places it within those bounds at each step,
 * measured from the leader's position.
 */
#include "engine/actions/Follow.h"

#include "engine/scene/Stage.h"

namespace engine {

Follow::Follow(Node* leader, std::optional<Rect> world) : focus(windowSize().center()), leader_(leader) {
    if (!world) return;
    // With a window 640 wide and a world from 0 to 1000, x may run from -360 to 0.
    lowest_ = windowSize().at(1, 1) - Point{world->right(), world->top()};
    highest_ = -world->origin();
    for (const int axis : {0, 1}) {
        // Bounds that cross mean the world is shorter than the window; their midpoint centres it.
        if (lowest_[axis] > highest_[axis])
            lowest_[axis] = highest_[axis] = (lowest_[axis] + highest_[axis]) / 2;
    }
    standsStill_ = lowest_ == highest_;
}

void Follow::step(Node& layer) {
    if (!standsStill_) layer.setPosition(view());
}

Point Follow::view() const {
    return glm::clamp(focus - leader_->position(), lowest_, highest_);
}

}  // namespace engine
