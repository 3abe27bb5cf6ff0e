// What the pickers have in common: a panel with a title under a row of stars, and a close button.
// A picker never closes itself; it asks whoever opened it to.
#pragma once

#include "Classes/draw/RXConstant.h"
#include "Classes/draw/widgets/LWSticker.h"

namespace PalvokDraw {

class StarsBar : public Node {
public:
    static StarsBar* create() { return build<StarsBar>(); }
    bool init();
};

class PickerPanel : public Layer {
public:
    /// Called on the close button and the back key.
    void setCloseSelector(Callback<PickerPanel*> selector) { closeSelector = std::move(selector); }
    void backKeyPressed() override { closeButtonPressedCallback(); }

protected:
    static constexpr float s = RXConstant::s_scale;

    struct Look {
        const char* image;
        float drop;        ///< of the panel, below the middle of the window
        Point closeInset;  ///< from where the panel's top right corner would be without the drop
        float titleDrop;   ///< this and the next are below the panel's top
        float starsDrop;
    };

    /// The title is a key of the language table.
    void furnish(const Look& look, const char* titleKey);
    void setTitle(const char* titleKey);
    static Label* makeLabel(const char* key, std::string_view font, float size);
    void closeButtonPressedCallback() { closeSelector(this); }

    Ref<Sprite> panel;

private:
    Ref<Label> title;
    Ref<LWSticker> titleSticker;
    Callback<PickerPanel*> closeSelector;
};

}  // namespace PalvokDraw
