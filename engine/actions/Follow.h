// The endless action with which a layer scrolls to keep one of its children in view.
#pragma once

#include <optional>

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

namespace engine {

class Follow : public Action {
public:
    /// With a `world`, the window never shows anything outside that rectangle of the layer.
    /// Along an axis on which the world is shorter than the window, it is centred.
    explicit Follow(Node* leader, std::optional<Rect> world = {});

    double duration() const override { return kEndless; }
    /// Takes the first step at once, so that the view is right before anything is drawn.
    void cue(Node& layer) override { step(layer); }
    void seek(Performance& performance, double) override { step(performance.node); }

protected:
    /// Puts the layer at `view()`. Override to follow along one axis only, or to move scenery too.
    virtual void step(Node& layer);

    /// The layer position that has the leader at `focus`, within the bounds.
    Point view() const;
    /// The world is no larger than the window either way, so there is nowhere to scroll.
    bool standsStill() const { return standsStill_; }

    /// Where in the window the leader is kept; the middle unless changed.
    Point focus;

private:
    Ref<Node> leader_;
    Point lowest_{-std::numeric_limits<float>::infinity()};
    Point highest_{std::numeric_limits<float>::infinity()};
    bool standsStill_ = false;
};

}  // namespace engine
