// Where one toe lies in an overview. A close-up shows it upright and at full size, so every overview poses
// its toes anew.
#pragma once

#include "Classes/Prelude.h"
#include "Classes/frame/SalonApplication.h"

struct ToePose {
    Point corner;  ///< the top left of the nail's picture before it is turned, in art pixels
    float rotation;
    Point prompt;  ///< the tap hint's place, as fractions of the design size
    bool mirrored = false;

    void applyTo(Node* toe, Size nailSize, float scale) const {
        const Point toMiddle{std::trunc(nailSize.width) / 2, -std::trunc(nailSize.height) / 2};
        toe->setScale(mirrored ? -scale : scale, scale);
        toe->setPosition(corner * sizeScale + toMiddle * scale);
        toe->setRotation(rotation);
    }
};
