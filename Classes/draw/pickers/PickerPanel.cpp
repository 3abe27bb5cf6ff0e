/*
 * A derived picker calls furnish from its init to get the panel, close button, title and stars,
 * then adds its own controls to the panel. Everything hangs from the panel's size, so the picture
 * decides the layout. Titles are keys that are translated each time they are set.
 */
#include "Classes/draw/pickers/PickerPanel.h"

#include "Classes/draw/widgets/LWControlButtons.h"
#include "Classes/toolkit/support/QBLanguages.h"

namespace PalvokDraw {
namespace {

const char* translated(const char* key) {
    return QBSupports::QBLanguages::curLanguages()->valueForString(key);
}

}  // namespace

bool StarsBar::init() {
    constexpr float s = RXConstant::s_scale;
    setAnchor({0.5f, 0.5f});
    setSize({320 * s, 80 * s});
    int number = 0;
    // The order matters: the running number ties each place to its picture, ui_xx1 to ui_xx3.
    for (const Point& place : {Point{70, 35}, Point{143, 52}, Point{240, 27}}) {
        add(Sprite::createFromFrame(fmt::format("ui_xx{}.png", ++number)))->setPosition(place * s);
    }
    return true;
}

Label* PickerPanel::makeLabel(const char* key, std::string_view font, float size) {
    return Label::create(translated(key), font, size * s);
}

void PickerPanel::furnish(const Look& look, const char* titleKey) {
    watchKeys();
    // The low z-order keeps the panel behind whatever a picker adds to the layer itself; the close
    // button gets 999 to stay in front.
    panel = add(Sprite::create(look.image), -999);
    panel->setPosition(size().center() - Point{0, look.drop * s});

    Button* close = add(LWMenuControlButton::create(NineSlice::createFromFrame("draw_gbbtn.png")), 999);
    close->setPosition(size().center() + panel->size().center() - look.closeInset * s);
    close->on(Control::Event::touchUpInside, {this, &PickerPanel::closeButtonPressedCallback});

    const Point top = panel->size().at(0.5f, 1);
    title = makeLabel(titleKey, "ChalkboardSE-Bold", 22);
    titleSticker = panel->add(
        LWSticker::create(title, 3 * s, {0.42f, 0.15f, 0.04f, 1}, {3 * s, -3 * s}, {0, 0, 0, 0.2f}));
    titleSticker->setPosition(top - Point{0, look.titleDrop * s});
    panel->add(StarsBar::create())->setPosition(top - Point{0, look.starsDrop * s});
}

void PickerPanel::setTitle(const char* titleKey) {
    title->setText(translated(titleKey));
    // The outline and shadow are rendered from the old text, so they must be drawn again.
    titleSticker->reload();
}

}  // namespace PalvokDraw
