// A picture that fills from the bottom: it shows only its lower part. No screen uses it at present.
#pragma once

#include "Classes/Prelude.h"

class ProgressBar : public Sprite {
public:
    /// Null when the picture cannot be loaded.
    static ProgressBar* spriteWithFileName(std::string_view imageFile) {
        auto* bar = makeSprite<ProgressBar>(imageFile);
        if (bar) bar->initSprite();
        return bar;
    }
    void initSprite() { progressPercent = 0; }

    float getProgressPercent() const { return progressPercent; }
    /// A fraction, 0 to 1, in spite of the name.
    void setProgressPercent(float fraction) {
        progressPercent = fraction;
        const Size whole = texture()->size();
        setTextureRect({0, (1 - fraction) * whole.height, whole.width, fraction * whole.height});
    }

private:
    float progressPercent = 0;
};
