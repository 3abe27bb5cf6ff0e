// A control whose thumb slides along a track to pick a value.
#pragma once

#include "engine/scene/Sprite.h"
#include "engine/widgets/Control.h"

namespace engine {

class Slider : public Control {
public:
    /// As large as the track. `progress` lies over it and shows from the left end up to the thumb.
    static Slider* create(Sprite* track, Sprite* progress, Sprite* thumb);

    /// 0 to 1 at first.
    void setRange(float minimum, float maximum);
    float value() const { return value_; }
    /// Keeps it within the range, and sends `valueChanged` whether it changed or not.
    void setValue(float value);

    /// The track and the thumb, which overhangs it at the ends.
    Rect hitRect() const override { return enclose(contentRect(), thumb_->box()); }
    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch&) override { letGo(); }

private:
    void placeThumb();

    Ref<Sprite> progress_;
    Ref<Sprite> thumb_;
    Rect fullProgress_;
    float minimum_ = 0;
    float maximum_ = 1;
    float value_ = 0;
};

}  // namespace engine
