// A sprite that fades away bit by bit for as long as it is told to, and then removes itself.
// No screen uses it at present.
#pragma once

#include "Classes/Prelude.h"

class Element : public Sprite {
public:
    /// Null when the picture cannot be loaded.
    static Element* spriteWithFileName(std::string_view imageFile) { return makeSprite<Element>(imageFile); }

    void startFadeout() { every(0.01, "fade", &Element::reduceOpacity); }
    void pauseFadeout() { stopTimer("fade"); }
    void reduceOpacity() {
        if (opacity() > 0) return setOpacity(opacity() - 1);
        pauseFadeout();
        removeFromParent();
    }

    /// A mark for the owner's use; it does not hide the sprite.
    bool getShow() const { return shown; }
    void setShow(bool value) { shown = value; }

private:
    bool shown = true;
};
