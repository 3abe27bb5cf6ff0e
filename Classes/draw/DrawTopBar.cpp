/*
 * Builds the bar's buttons and swaps in a new one when its picture changes. A reload composes two
 * faces for a button, and replace puts it in the old one's slot and place. The selection is kept
 * in selectedButtonType, so it outlasts the buttons that show it.
 */
#include "Classes/draw/DrawTopBar.h"

#include "Classes/draw/RXConstant.h"

namespace PalvokDraw {
namespace {

constexpr float kMargin = 4 * RXConstant::s_scale;
constexpr float kButtonPitch = 52 * RXConstant::s_scale;

}  // namespace

DrawTopBar* DrawTopBar::create(float width, float height) {
    auto* bar = make<DrawTopBar>();
    return bar->initWithWidthAndHeight(width, height) ? bar : nullptr;
}

bool DrawTopBar::initWithWidthAndHeight(float width, float height) {
    setSize({width, height});
    add(Sprite::create("DrawResources/ui/draw_xdt.png"), -1)->setPosition(size().center());
    reloadBackButton();
    reloadPenButton();
    reloadStampButton();
    reloadEraserButton();
    return true;
}

// Needs the three buttons that initWithWidthAndHeight makes. kNoButton matches none of them, so it
// turns all off.
void DrawTopBar::setSelectedButtonType(SelectedButtonType type) {
    selectedButtonType = type;
    for (int tool = kPenButton; tool <= kEraserButton; ++tool) toolButtons[tool]->setSelected(tool == type);
}

void DrawTopBar::reloadBackButton() {
    const Icon arrow{IconPart{"draw_jtz.png"}};
    replace(backButton,
            withFaces(Button::create(), makeFace("draw_zfh1.png", arrow), Control::State::highlighted,
                      makeFace("draw_zfh2.png", arrow, 0.9f)),
            0);
}

void DrawTopBar::reloadTool(SelectedButtonType tool, const Icon& icon, float scale, float selectedScale) {
    Button* button = withFaces(DrawTopBarButton::create(), makeFace("draw_zjt1.png", icon, scale),
                               Control::State::selected, makeFace("draw_zjtd.png", icon, selectedScale));
    // Without this, reloading the selected tool would lose its selected look.
    button->setSelected(tool == selectedButtonType);
    // Place 0 is the back button's. The stamp, tool 1, gets place 2, which at a scale of 1 is x =
    // 4 + 2 * 52 = 108.
    replace(toolButtons[tool], button, tool + 1);
}

void DrawTopBar::replace(Ref<Button>& slot, Button* button, int place) {
    removeChild(slot);
    slot = add(button);
    button->setAnchor({0, 0.5f});
    button->setPosition({kMargin + place * kButtonPitch, height() / 2});
}

}  // namespace PalvokDraw
