// A speech bubble with a translated text in it. No screen uses it at present.
#pragma once

#include "Classes/Prelude.h"

class KWMessageSprite : public Sprite {
public:
    /// Null when the bubble's picture cannot be loaded. The text is the English wording.
    static KWMessageSprite* spriteWithImageAndText(std::string_view image, const char* text);
    void initWithText(const char* text);

    void setText(const char* text);
    void fadeIn();
    void fadeOut();

private:
    Ref<Label> messageLabel;
};
