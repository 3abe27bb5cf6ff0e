// Buttons for the inside of a pop layer, which would swallow the touches of ordinary ones.
#pragma once

#include "Classes/Prelude.h"

class LWMenuControlButton : public Button {
public:
    static LWMenuControlButton* create(NineSlice* background = nullptr, Label* title = nullptr) {
        auto* button = make<LWMenuControlButton>();
        button->setBackground(State::normal, background);
        button->setTitle(title);
        return button;
    }
    LWMenuControlButton() { setTouchPriority(Menu::kTouchPriority); }
};

namespace PalvokDraw {

/// One that is disabled while it is held, as a chosen cell is, says nothing when the finger lifts.
class LWPlusControlButton : public LWMenuControlButton {
public:
    static LWPlusControlButton* create() { return make<LWPlusControlButton>(); }

    void touchEnded(const Touch& touch) override { isEnabled() ? Button::touchEnded(touch) : letGo(); }
};

}  // namespace PalvokDraw
