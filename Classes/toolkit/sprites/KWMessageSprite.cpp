/*
 * Shows a localized text on a bubble picture and fades the two together. The label is made in
 * `initWithText`, which must run before `setText` or a fade.
 */
#include "Classes/toolkit/sprites/KWMessageSprite.h"

#include "Classes/toolkit/support/QBUtility.h"

using QBSupports::QBUtility;

namespace {

constexpr float kFadeSeconds = 0.3f;

}  // namespace

KWMessageSprite* KWMessageSprite::spriteWithImageAndText(std::string_view image, const char* text) {
    auto* bubble = makeSprite<KWMessageSprite>(image);
    if (bubble) bubble->initWithText(text);
    return bubble;
}

void KWMessageSprite::initWithText(const char* text) {
    // The text box is 60 narrower and 20 lower than the bubble: 260 by 100 leaves 200 by 80.
    messageLabel =
        add(Label::create(QBUtility::localizedString(text), "Aria", 20, {width() - 60, height() - 20}));
    messageLabel->setColor({104, 81, 51});
    messageLabel->setPosition(size().center());
}

void KWMessageSprite::setText(const char* text) {
    messageLabel->setText(QBUtility::localizedString(text));
}

void KWMessageSprite::fadeIn() {
    run(engine::fadeIn(kFadeSeconds));
    // The label gets its own fade, equally long, to keep in step.
    messageLabel->run(engine::fadeIn(kFadeSeconds));
}

void KWMessageSprite::fadeOut() {
    run(engine::fadeOut(kFadeSeconds));
    messageLabel->run(engine::fadeOut(kFadeSeconds));
}
