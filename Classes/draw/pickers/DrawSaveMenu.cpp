/*
 * Four buttons stand in the quarters of the panel, and each hands its press on to one of the
 * owner's selectors. The panel has to be furnished first, because the buttons are placed from its
 * position.
 */
#include "Classes/draw/pickers/DrawSaveMenu.h"

#include "Classes/draw/widgets/ButtonFaces.h"
#include "Classes/draw/widgets/LWControlButtons.h"

namespace PalvokDraw {

bool DrawSaveMenu::init() {
    furnish({.image = "DrawResources/ui/draw_uibg1.png",
             .drop = 50,
             .closeInset = {5, 55},
             .titleDrop = 34,
             .starsDrop = 4},
            "Save and share");
    addShareButton("draw_fx1.png", "Album", {-1, 1}, &DrawSaveMenu::albumButtonPressedCallback);
    addShareButton("draw_fx2.png", "Twitter", {1, 1}, &DrawSaveMenu::twitterBtnPressedCallback);
    addShareButton("draw_fx3.png", "Facebook", {-1, -1}, &DrawSaveMenu::facebookBtnPressedCallback);
    addShareButton("draw_fx4.png", "Mail", {1, -1}, &DrawSaveMenu::mailBtnPressedCallback);
    return true;
}

void DrawSaveMenu::addShareButton(const char* icon, const char* labelKey, Point side,
                                  void (DrawSaveMenu::*callback)()) {
    constexpr float kHalfGap = 20 * s;
    NineSlice* face = makeFace("draw_fxbg.png", Icon{IconPart{icon}});
    // The label hangs below the face's lower edge and, as its child, moves with it.
    face->add(makeLabel(labelKey, "ArialMT", 14))->setPosition({face->width() / 2, -12 * s});

    Button* button = add(LWMenuControlButton::create(face));
    // The button belongs to this layer, not the panel. Half a face plus 20 * s each way leaves 40
    // * s between neighbours, and {-1, 1} means upper left.
    button->setPosition(panel->position() + side * (face->size().center() + kHalfGap));
    button->on(Control::Event::touchUpInside, {this, callback});
}

}  // namespace PalvokDraw
