/*
 * Keeps the flags from which a control's state is worked out, and calls showState after each
 * change so that the subclass can redraw. One finger holds the control from grab until letGo.
 */
#include "engine/widgets/Control.h"

namespace engine {

Control::Control() {
    setAnchor({0.5f, 0.5f});
    setTouchPriority(1);
}

Control::State Control::state() const {
    if (!enabled_) return State::disabled;
    if (highlighted_) return State::highlighted;
    return selected_ ? State::selected : State::normal;
}

void Control::setEnabled(bool enabled) {
    enabled_ = enabled;
    showState();
}

void Control::setSelected(bool selected) {
    selected_ = selected;
    showState();
}

void Control::setHighlighted(bool highlighted) {
    highlighted_ = highlighted;
    showState();
}

void Control::leaveStage() {
    // If held_ stayed set, grab would refuse every later finger.
    letGo();
    Node::leaveStage();
}

bool Control::grab(const Touch& touch) {
    if (held_ || !wouldTakeTouch() || !isUnder(touch)) return false;
    held_ = true;
    return true;
}

void Control::letGo() {
    held_ = false;
    setHighlighted(false);
}

void Control::send(Event event) {
    // Goes through a copy, since a handler may call on() and so reallocate the list.
    for (const auto& [wanted, handler] : std::vector{handlers_}) {
        if (wanted == event) handler(this);
    }
}

}  // namespace engine
