/*
 * Both controls are choice groups whose faces depend on pens. The segments keep their buttons for
 * good and get new faces when a tint changes, while the swatch grid throws its buttons away and
 * builds new ones when the kind of pen changes. A button's index is the pen kind in the first and
 * the position in that pen's list in the second.
 */
#include "Classes/draw/pickers/PenControls.h"

#include "Classes/draw/RXConstant.h"
#include "Classes/draw/ResourcesLoader.h"

namespace PalvokDraw {
namespace {

constexpr float s = RXConstant::s_scale;

struct Segment {
    float x;
    const char* normal;
    const char* chosen;
};

// In the order of BrushType, which indexes it. The two ends have backgrounds of their own and the
// three in the middle share one.
constexpr std::array<Segment, kPenKinds> kSegments{{
    {27, "draw_uiz.png", "draw_uizd.png"},
    {80, "draw_uizj.png", "draw_uizjd.png"},
    {132, "draw_uizj.png", "draw_uizjd.png"},
    {184, "draw_uizj.png", "draw_uizjd.png"},
    {237, "draw_uiy.png", "draw_uiyd.png"},
}};

}  // namespace

bool DrawPenTypeSegmentedControl::init() {
    setSize({264 * s, 54 * s});
    for (int pen = 0; pen < kPenKinds; ++pen) {
        // The faces can be null here because showIcon supplies both right after.
        addChoice(nullptr, nullptr)->setPosition(Point{kSegments[pen].x, 27} * s);
        showIcon(static_cast<BrushType>(pen));
    }
    setSelectedIndex(kNormalPen);
    return true;
}

void DrawPenTypeSegmentedControl::showIcon(BrushType pen, Color color, Color inside) {
    const Icon icon = penIcon(pen, color, inside);
    // The icon is part of the face, so a new tint means new faces. Replacing both keeps the tint
    // when the choice moves; the chosen icon is also larger, 0.82 against 0.58.
    withFaces(getAllButtons()[pen].get(), makeFace(kSegments[pen].normal, icon, 0.58f),
              Control::State::disabled, makeFace(kSegments[pen].chosen, icon, 0.82f));
}

DrawPensListLayer* DrawPensListLayer::create(float width, float height) {
    auto* grid = make<DrawPensListLayer>();
    return grid->initWithWidthAndHeight(width, height) ? grid : nullptr;
}

bool DrawPensListLayer::initWithWidthAndHeight(float width, float height) {
    // Needed before loadButtons, whose layout divides this size.
    setSize({width, height});
    loadButtons();
    return true;
}

void DrawPensListLayer::setPenType(PenType pen) {
    // The same pen again leaves the buttons, and the chosen one among them, as they are.
    if (std::exchange(penType, pen) != pen) loadButtons();
}

void DrawPensListLayer::loadButtons() {
    // The new buttons all start enabled, whatever selectedIndex still says, so the choice has to
    // be set again after a rebuild.
    removeChoices();
    switch (penType) {
        case kNormalPen:
            for (const auto& pen : resources().getNormalPenFiles())
                addSwatch({{"draw_qbbc.png", pen.color}}, 1, 1);
            break;
        case kLightPen:
            for (const auto& pen : resources().getLightPenFiles())
                addSwatch({{"draw_scb.png", pen.color}}, 0.6f, 1);
            break;
        case kDoubleColorPen:
            for (const auto& pen : resources().getDoubleColorPenFiles()) {
                addSwatch({{"draw_sscb1.png", pen.insideColor}, {"draw_sscb2.png", pen.outsideColor}}, 1, 2);
            }
            break;
        case kChalkPen:
            for (const auto& pen : resources().getChalkPenFiles())
                addSwatch({{"draw_fbbc.png", pen.color}}, 1, 4);
            break;
        default:  // the colour pen has all colours at once
            addChoice(makeFace("draw_cbd.png"), nullptr);
            // One row of one cell puts the only button in the middle; returning skips the grid of
            // 24 below.
            return setLayout({1});
    }
    setLayout({6, 6, 6, 6});
}

// The chosen face sets its swatch lower by `dropWhenChosen` points.
void DrawPensListLayer::addSwatch(const Icon& swatch, float scale, float dropWhenChosen) {
    addChoice(makeFace("draw_xzd1.png", swatch, scale),
              makeFace("draw_xzd.png", swatch, scale, dropWhenChosen));
}

}  // namespace PalvokDraw
