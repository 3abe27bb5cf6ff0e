// The close-ups' pop-up picker: every kind of decoration in a grid, with more colours and designs than the
// tool rows have room for.
#include "Classes/frame/SalonApplication.h"
#include "Classes/salon/ornament/Nail.h"
#include "Classes/salon/ornament/closeup/NailCloseUp.h"
#include "Classes/toolkit/ui/Layout.h"

using namespace ornament;

namespace {

// The order carries meaning. Ranges such as "up to kTips" are tested on it, the cell counts are
// indexed from kWideColors, and the designs from kTips. Starting at 1 also lets the range check
// turn away category 0.
enum Category { kWideColors = 1, kThinColors, kTips, kPatterns, kGems, kCartoons, kFrenchPatterns };

constexpr int kTipMaskCount = 8;
constexpr float kFrenchPatternRise = 60;  // in art pixels

// With an offset of 8, cell 1 is colour 1 among the wide bottles and colour 9 among the thin ones,
// which matches the numbering in the tool rows.
int colorIndex(const CloseUpStyle::Picker& picker, int category, int number) {
    return category == kThinColors ? number + picker.thinColorOffset : number;
}

bool isSticker(int category) {
    return category == kGems || category == kCartoons;
}

}  // namespace

void NailCloseUp::selectToolMenuItemMenuCallFunc(Node* button) {
    const int category = categoryOf(button);
    if (category < kWideColors || category > kFrenchPatterns) return;
    audio().playEffect("main_button.wav");
    // Must be set before the grid opens, because pickerIcon() reads it to decide what each cell
    // shows.
    openCategory = category;

    if (style.picker.usesEditPanel) {
        if (!isSticker(category)) canvas->bakeNail();
        stickers->sendPanelAway();
    } else {
        // Colours, tips and patterns change or clear the lower layers, so the present look is
        // baked first. French patterns and stickers go on top and need no bake here.
        if (category <= kPatterns) canvas->bakeNail();
        setStickersTouchable(toe, category > kPatterns && currentStep >= kGem);
    }
    // The category is carried in the cells' tags as a multiple of kCellTagStep, and the callback
    // gets it back by division.
    openGrid(style.picker.cellCounts[category - 1], category * kCellTagStep);
}

MenuItem* NailCloseUp::itemInScrollViewAtIndex(QBScrollView*, int index) {
    // Cells count from 0 and pictures from 1.
    return createCell(index, pickerIcon(index + 1), {this, &NailCloseUp::selectCellInScrollItemMenuCallFunc});
}

Sprite* NailCloseUp::pickerIcon(int number) const {
    const CloseUpStyle::Picker& picker = style.picker;
    if (openCategory >= kTips) {
        const std::string icon = numbered(picker.designs[openCategory - kTips].icon, number);
        return picker.iconsInSheet ? Sprite::createFromFrame(icon) : Sprite::create(icon);
    }
    const CloseUpStyle::Bottle& bottle = picker.bottles[openCategory - kWideColors];
    Sprite* polish = Sprite::create(bottle.polish);
    polish->setColor(style.setNailPolishColor(colorIndex(picker, openCategory, number)));
    polish->setScale(bottle.scale);
    addSprite(polish, bottle.over, polish->size().center(), 4);
    // This part is optional, and the negative order puts it behind the polish.
    if (bottle.under) addSprite(polish, bottle.under, polish->size().center(), -1);
    return polish;
}

void NailCloseUp::selectCellInScrollItemMenuCallFunc(MenuItem* cell) {
    const int category = cell->tag() / kCellTagStep;
    audio().playEffect("main_button.wav");
    // A tip left in its layer would hide the new colour from the brush. The old tip is still seen,
    // since opening the picker baked it into the cover.
    if (category <= kThinColors || category == kPatterns) canvas->setNewColor();
    markDecorated();
    QBScrollView::removePopScrollView();
    applyPick(category, numberOf(cell));
    if (style.picker.usesEditPanel) setStickersTouchable(toe, isSticker(category));
}

// Plain colours stop after the first call. A French tip goes through both halves: the colour
// change first, then its design in the tip layer.
void NailCloseUp::applyPick(int category, int number) {
    if (category <= kTips) changeColorRenderTexture(colorIndex(style.picker, category, number));
    if (category < kTips) return;

    const std::string image = numbered(style.picker.designs[category - kTips].onNail, number);
    if (isSticker(category)) {
        KWTouchableSprite* sticker = stickers->addSticker(image, 1);
        if (sticker) sticker->setTag(++stickerCounter);
        // Without a picture the sticker is null, which select() ignores.
        if (style.picker.usesEditPanel) stickers->select(sticker);
        return;
    }
    Sprite* design = facingForward(canvas->centered(image));
    if (category == kTips) {
        canvas->setFrenchTip(design);
    } else if (category == kPatterns) {
        canvas->stampPattern(design);
    } else {
        // Two patterns share each tip shape, and the last shape serves all that remain.
        design->setY(design->y() + kFrenchPatternRise * sizeScale);
        // Numbers 1 and 2 use mask 1, number 5 uses mask 3, and everything from 15 up uses mask 8.
        canvas->stampFrenchPattern(design,
                                   numbered(style.tipMaskFormat, std::min((number + 1) / 2, kTipMaskCount)));
    }
}
