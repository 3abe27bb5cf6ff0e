/*
 * Shows one of several nine-slice children according to the control's state, and turns one
 * finger's touches into events. Changes to backgrounds, title, size or state all end in showState,
 * which lays the button out anew. A touch has to be grabbed first; moving it changes just the
 * highlight, and lifting it sends the closing event.
 */
#include "engine/widgets/Button.h"

#include "engine/actions/Actions.h"

namespace engine {
namespace {

constexpr float kPressedScale = 1.1f;
constexpr float kZoomSeconds = 0.05f;
constexpr int kBackgroundZ = -1;

}  // namespace

Button* Button::create(NineSlice* background) {
    auto* button = make<Button>();
    button->setBackground(State::normal, background);
    return button;
}

void Button::setBackground(State state, NineSlice* background) {
    removeChild(this->background(state));
    // A null background leaves no entry behind, so the state falls back to the normal one.
    backgrounds_.erase(state);
    if (background) backgrounds_[state] = add(background, kBackgroundZ);
    showState();
}

NineSlice* Button::background(State state) const {
    const auto entry = backgrounds_.find(state);
    return entry == backgrounds_.end() ? nullptr : entry->second.get();
}

void Button::setTitle(Label* title) {
    removeChild(title_);
    title_ = add(title);
    showState();
}

void Button::setPreferredSize(Size size) {
    preferredSize_ = size;
    showState();
}

void Button::showState() {
    const NineSlice* normal = background(State::normal);
    // The preferred size wins, then the normal background's natural size, then the title's.
    setSize(preferredSize_.value_or(normal ? normal->unscaledSize() : title_ ? title_->size() : Size{}));
    // With only a disabled background set, an enabled button has nothing to show here, and the
    // loop hides that slice.
    const NineSlice* shown = background(state()) ? background(state()) : normal;
    for (const auto& [state, slice] : backgrounds_) {
        slice->setVisible(slice == shown);
        slice->setSize(size());
        slice->setPosition(size().center());
    }
    if (title_) title_->setPosition(size().center());
}

void Button::setHighlighted(bool highlighted) {
    // The old highlight must be compared before Control stores the new one. Repeated moves inside
    // the button therefore start no new zoom.
    if (zooms_ && highlighted != isHighlighted()) run(scaleTo(kZoomSeconds, highlighted ? kPressedScale : 1));
    Control::setHighlighted(highlighted);
}

std::string_view Button::imageName() const {
    const NineSlice* normal = background(State::normal);
    return normal ? normal->imageName() : "";
}

bool Button::touchBegan(const Touch& touch) {
    if (!grab(touch)) return false;
    setHighlighted(true);
    send(Event::touchDown);
    return true;
}

void Button::touchMoved(const Touch& touch) {
    setHighlighted(isEnabled() && isUnder(touch));
}

void Button::touchEnded(const Touch& touch) {
    const bool inside = isUnder(touch);
    // Let go first, so that a handler finds the button neither held nor highlighted.
    letGo();
    send(inside ? Event::touchUpInside : Event::touchUpOutside);
}

}  // namespace engine
