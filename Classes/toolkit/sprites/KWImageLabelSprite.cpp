/*
 * Lays out picture text and, in the formatted label, lets a number count towards its target. The
 * label keeps the text asked for apart from the text on show, and the tween feeds it in-between
 * values through `displayString`.
 */
#include "Classes/toolkit/sprites/KWImageLabelSprite.h"

namespace {

long long numberIn(const std::string& text) {
    // Text without a leading number gives 0, and "12abc" gives 12.
    return std::strtoll(text.c_str(), nullptr, 10);
}

}  // namespace

void KWImageLabelSprite::setTextWithSpace(std::string_view newText, float gap,
                                          KWImageLabelSpriteFileType type,
                                          KWImageLabelSpriteTextAlignment align) {
    text = newText;
    space = text.size() < 2 ? 0 : gap;
    layOut(text, gap, type != KWImageLabelFileTypeFile, align, labelAnchor);
}

KWImageLabelSpriteFormated* KWImageLabelSpriteFormated::create(KWImageLabelSpriteFileType fileType,
                                                               KWImageLabelSpriteTextAlignment alignment,
                                                               unsigned maxLength, unsigned remainder) {
    auto* label = make<KWImageLabelSpriteFormated>();
    label->setFileType(fileType);
    label->setAlignment(alignment);
    label->setMaxLength(maxLength);
    label->setRemainder(remainder);
    return label;
}

void KWImageLabelSpriteFormated::setText(std::string_view newText) {
    stopAction(kCountTag);
    targetText = newText;
    displayString(targetText);
}

void KWImageLabelSpriteFormated::setText(std::string_view newText, float duration) {
    if (duration == 0) return setText(newText);
    // Asking again for the same target leaves a running count alone.
    if (newText == targetText) return;
    // The old target is the start, even if a count was cut short: at 15 on the way from 10 to 20,
    // a call for 30 starts from 20.
    const long long from = numberIn(std::exchange(targetText, std::string{newText}));
    stopAction(kCountTag);
    run(KWImageLabelSpriteFromTo::create(duration, from, numberIn(targetText)), kCountTag);
}

void KWImageLabelSpriteFormated::displayString(std::string_view shown) {
    // The calls name the base class because the overrides would compare with the target and stop
    // the count. Frames that give the same number skip the layout.
    if (shown != KWImageLabelSprite::getText()) KWImageLabelSprite::setText(shown);
}

void KWImageLabelSpriteFromTo::apply(Node& node, float progress) {
    // Single precision is good enough on the way, but the count must end on its very target.
    const auto [low, high] =
        std::minmax<long double>({static_cast<long double>(fromValue), static_cast<long double>(toValue)});
    const auto distance = static_cast<float>(static_cast<long double>(toValue) - fromValue);
    // Cutting towards zero makes 10 to 13 show 11 at half way, and 13 to 10 show 12. The clamp
    // catches float rounding of large distances.
    const long double onTheWay =
        std::clamp(fromValue + static_cast<long double>(std::trunc(distance * progress)), low, high);
    if (auto* label = dynamic_cast<KWImageLabelSpriteFormated*>(&node)) {
        label->displayString(std::to_string(progress == 1 ? toValue : static_cast<long long>(onTheWay)));
    }
}
