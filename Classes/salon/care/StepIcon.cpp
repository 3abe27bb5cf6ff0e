/*
 * Changes a step's picture with a zoom and a fade that run together. A new icon has opacity 0 and
 * stays unseen until zoomTo fades it in; replacing grows it from scale 0, disappearing shrinks it
 * to 0.
 */
#include "Classes/salon/care/StepIcon.h"

namespace {
constexpr float kZoomSeconds = 0.5f;
}

StepIcon* StepIcon::create(std::string_view firstPicture, float shownScale) {
    auto* icon = make<StepIcon>();
    icon->showFile(firstPicture);
    icon->setOpacity(0);
    icon->shownScale = shownScale;
    return icon;
}

void StepIcon::replaceIconPicture(std::string_view picture) {
    setScale(0);
    zoomTo(picture, shownScale);
}

void StepIcon::disappearIconPicture(std::string_view picture) {
    zoomTo(picture, 0);
}

void StepIcon::zoomTo(std::string_view picture, float scale) {
    setTexture(picture);
    run(together(fadeIn(kZoomSeconds), scaleTo(kZoomSeconds, scale)));
}
