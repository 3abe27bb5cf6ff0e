/*
 * Turns a string into a row of child sprites through a table from character to picture name. A
 * layout discards the old row, adds the mapped pictures while summing their widths and spacing,
 * and then places them from a start that depends on that sum.
 */
#include "Classes/toolkit/sprites/PictureText.h"

void PictureText::mapDigits(std::string_view prefix) {
    for (int digit = 0; digit <= 9; ++digit) {
        mapTextWithImageName(std::to_string(digit), fmt::format("{}{}.png", prefix, digit));
    }
}

void PictureText::layOut(std::string_view text, float space, bool fromFrames, int alignment,
                         Point pictureAnchor) {
    removeAllChildren();
    float total = 0;
    for (const char character : text) {
        const auto name = imageNames.find({character});
        if (name == imageNames.end()) continue;
        Sprite* picture = fromFrames ? Sprite::createFromFrame(name->second) : Sprite::create(name->second);
        if (picture->texture()) total += space + add(picture)->width();
    }
    // With a total of 90 the row starts at 0 for left, -45 for centre and -90 for right.
    const float start = alignment == 0 ? 0 : alignment == 1 ? -total / 2 : -total;
    float index = 0;
    for (Node* picture : children()) {
        picture->setAnchor(pictureAnchor);
        picture->setPosition({start + index++ * (space + picture->width()), 0});
    }
}
