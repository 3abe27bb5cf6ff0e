// The mini-games' numbers, in drawn digits.
#pragma once

#include "Classes/toolkit/sprites/PictureText.h"

enum class MiniGameImageLabelSpriteFileType { file, frame };
// The order matters: setTextWithSpace passes the value on as a plain number, left being 0, center
// 1 and right 2.
enum class MiniGameImageLabelSpriteTextAlignment { left, center, right };

class MiniGameImageLabelSprite : public PictureText {
public:
    using FileType = MiniGameImageLabelSpriteFileType;
    using Alignment = MiniGameImageLabelSpriteTextAlignment;

    static MiniGameImageLabelSprite* node() { return make<MiniGameImageLabelSprite>(); }

    void setTextWithSpace(std::string_view text, float space, FileType fileType, Alignment alignment) {
        layOut(text, space, fileType != FileType::file, static_cast<int>(alignment));
    }
    // Digits stand without extra space and come from single files. A negative number brings a
    // minus sign into the text.
    void showNumber(int number, Alignment alignment) {
        setTextWithSpace(std::to_string(number), 0, FileType::file, alignment);
    }
};
