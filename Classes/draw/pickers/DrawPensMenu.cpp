/*
 * The picker keeps the player's choice in dataControl and makes its controls mirror it. Data flows
 * in through setDataControl, which stores the choice and then refreshes the segments, swatches,
 * slider and title from it. Each control's callback writes its change back into dataControl first
 * and refreshes or informs afterwards, so the owner can read the current choice from there.
 */
#include "Classes/draw/pickers/DrawPensMenu.h"

#include "Classes/draw/ResourcesLoader.h"

namespace PalvokDraw {
namespace {

// A slider value v stands for the width 0.5 + 2v, so the middle, 0.5, gives 1.5.
constexpr float kThinnest = 0.5f;
constexpr float kWidthRange = 2;

/// Keys of the language table. The two-colour pen has two spellings there.
struct Titles {
    const char* onOpening;
    const char* whenPressed;
};
// Indexed by BrushType, so the rows must keep the order of that enumeration.
constexpr std::array<Titles, kPenKinds> kTitles{{
    {"Pencil", "Pencil"},
    {"Highlighter", "Highlighter"},
    {"Two-color pen", "Two-color Pen"},
    {"Chalk", "Chalk"},
    {"Color Pen", "Color Pen"},
}};

}  // namespace

bool DrawPensMenu::init() {
    furnish({.image = "DrawResources/ui/draw_uibg3.png",
             .drop = 35,
             .closeInset = {15, 50},
             .titleDrop = 34,
             .starsDrop = 16},
            kTitles[kNormalPen].onOpening);
    addWidthSlider();

    penTypeSegmentedControl = panel->add(DrawPenTypeSegmentedControl::create());
    penTypeSegmentedControl->setPosition(panel->size().at(0.5f, 1) - Point{0, 68 * s});
    penTypeSegmentedControl->setValueChangedSelector(
        {this, &DrawPensMenu::penTypeSegmentedControlValueChangedCallback});

    drawPensListLayer = panel->add(DrawPensListLayer::create(250 * s, 210 * s));
    drawPensListLayer->setPosition(panel->size().center());
    drawPensListLayer->setValueChangedSelector({this, &DrawPensMenu::drawPensListLayerValueChangedCallback});
    return true;
}

void DrawPensMenu::addWidthSlider() {
    // The track is part of the panel's picture.
    Sprite* track = Sprite::create();
    track->setSize({170 * s, 37 * s});
    penWidthSlider =
        panel->add(Slider::create(track, Sprite::create(), Sprite::createFromFrame("draw_tan.png")));
    // Pop layers take touches at this priority and swallow them, so the slider needs it as the
    // buttons do.
    penWidthSlider->setTouchPriority(Menu::kTouchPriority);
    // Set before the callback is attached, so this starting value cannot overwrite the width in
    // dataControl.
    penWidthSlider->setValue(0.5f);
    penWidthSlider->setPosition({panel->width() / 2 - 28 * s, 72 * s});
    penWidthSlider->on(Control::Event::valueChanged,
                       {this, &DrawPensMenu::penWidthSliderValueChangedCallback});

    penWidthIndicator = panel->add(Sprite::create("DrawResources/brush/pen_brush_1.png"));
    penWidthIndicator->setPosition({panel->width() / 2 + 100 * s, 72 * s});
}

// init must have made the controls. The choice is stored first because tintSegments and showPen
// read it from dataControl.
void DrawPensMenu::setDataControl(const DataControl& choice) {
    dataControl = choice;
    penTypeSegmentedControl->setSelectedIndex(choice.penType);
    tintSegments();
    showPen(kTitles[choice.penType].onOpening);
}

void DrawPensMenu::tintSegments() {
    const std::vector<Color>& colors = resources().getUsedColors();
    // The two-colour pen's index counts pairs in a table of its own, while the other pens index
    // the used colours. The colour pen has no tint to set.
    const auto [outside, inside] = resources().getDoubleColors()[dataControl.doubleColorPenColorIndex];
    penTypeSegmentedControl->setNormalPenColor(colors[dataControl.normalPenColorIndex]);
    penTypeSegmentedControl->setLightPenColor(colors[dataControl.lightPenColorIndex]);
    penTypeSegmentedControl->setDoubleColorPenColor(outside, inside);
    penTypeSegmentedControl->setChalkPenColor(colors[dataControl.chalkPenColorIndex]);
}

void DrawPensMenu::showPen(const char* titleKey) {
    // The kind goes first: a new kind rebuilds the swatches, and only then can the index disable
    // the right one.
    drawPensListLayer->setPenType(dataControl.penType);
    drawPensListLayer->setSelectedIndex(dataControl.colorIndexOf(dataControl.penType));
    // The inverse of the slider's callback: a width of 1.5 gives (1.5 - 0.5) / 2 = 0.5.
    penWidthSlider->setValue((dataControl.width() - kThinnest) / kWidthRange);
    setTitle(titleKey);
}

void DrawPensMenu::penWidthSliderValueChangedCallback() {
    dataControl.setWidth(kThinnest + kWidthRange * penWidthSlider->value());
    // The width is used directly as the scale, so the picture has its natural size at width 1,
    // with the slider at 0.25.
    penWidthIndicator->setScale(dataControl.width());
}

void DrawPensMenu::penTypeSegmentedControlValueChangedCallback() {
    // The cast holds because the segments were added in the order of BrushType.
    dataControl.penType = static_cast<BrushType>(penTypeSegmentedControl->getSelectedIndex());
    showPen(kTitles[dataControl.penType].whenPressed);
    penStyleChanged(this);
}

void DrawPensMenu::drawPensListLayerValueChangedCallback() {
    dataControl.setColorIndex(drawPensListLayer->getSelectedIndex());
    tintSegments();
    penStyleChanged(this);
    // Closing comes last, so the owner has heard of the new colour before it is asked to close the
    // picker.
    closeButtonPressedCallback();
}

}  // namespace PalvokDraw
