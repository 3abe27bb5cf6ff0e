// A sprite that shows a text, in white until it is given a colour.
#pragma once

#include <string>

#include "engine/scene/Sprite.h"

namespace engine {

class Label : public Sprite {
public:
    /// Any font name falls back to the package's one rounded font. With a `box` the label has that
    /// size, and the text is wrapped and centred in it.
    static Label* create(std::string_view text, std::string_view fontName, float fontSize, Size box = {});

    const std::string& text() const { return text_; }
    void setText(std::string_view text);

private:
    std::string text_;
    float fontSize_ = 0;
    Size box_;
};

}  // namespace engine
