/*
 * Turns a finger's place along the track into a value, and the value into a picture. Touches and
 * changes of the range go through setValue, which clamps, moves the thumb and only then sends the
 * event. A listener so finds the slider already up to date.
 */
#include "engine/widgets/Slider.h"

#include <algorithm>
#include <cmath>

namespace engine {

Slider* Slider::create(Sprite* track, Sprite* progress, Sprite* thumb) {
    auto* slider = make<Slider>();
    slider->setSize(track->size());
    slider->add(track)->setPosition(track->size().center());
    slider->progress_ = slider->add(progress);
    slider->fullProgress_ = progress->textureRect();
    progress->setAnchor({0, 0.5f});
    progress->setPosition(track->size().at(0, 0.5f));
    slider->thumb_ = slider->add(thumb);
    slider->placeThumb();
    return slider;
}

void Slider::setRange(float minimum, float maximum) {
    minimum_ = minimum;
    maximum_ = std::max(minimum, maximum);
    setValue(value_);
}

void Slider::setValue(float value) {
    value_ = std::clamp(value, minimum_, maximum_);
    placeThumb();
    send(Event::valueChanged);
}

void Slider::placeThumb() {
    const float share = maximum_ > minimum_ ? (value_ - minimum_) / (maximum_ - minimum_) : 0;
    thumb_->setPosition(size().at(share, 0.5f));
    // Cut from the full picture each time, since cutting the last cut would shrink it further. In
    // a range of 10 to 30, a value of 15 shows a quarter.
    Rect shown = fullProgress_;
    shown.width *= share;
    progress_->setTextureRect(shown);
}

bool Slider::touchBegan(const Touch& touch) {
    if (!grab(touch)) return false;
    touchMoved(touch);
    return true;
}

void Slider::touchMoved(const Touch& touch) {
    const float share = fromWindow(touch.location).x / width();
    // A width of zero gives no finite share, and std::clamp would let a NaN through.
    if (isEnabled() && std::isfinite(share)) setValue(std::lerp(minimum_, maximum_, share));
}

}  // namespace engine
