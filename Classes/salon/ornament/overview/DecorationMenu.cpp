// The overviews' decoration menu: the category buttons, the grid's cells, what a pick does, and the question
// that is asked before a new nail shape wipes a child's work.
#include "Classes/salon/ornament/overview/OrnamentOverview.h"
#include "Classes/toolkit/ui/Layout.h"
#include "Classes/toolkit/ui/QBPopLayer.h"

using namespace ornament;

namespace {

// Only this tag is compared when an answer comes in, so the other answer just needs a different
// one.
constexpr int kYesTag = 1000;

// The answer's place is a fraction of the board's width, so it holds for any size of board.
struct Answer {
    const char* image;
    int tag;
    float across;
};
constexpr Answer kAnswers[] = {{"ui_yes.png", kYesTag, 0.3f}, {"ui_no.png", kYesTag + 1, 0.7f}};

constexpr const char* kShapeQuestion =
    "If you change the length of the nails, all the decorations and paintings will be lost. "
    "Are you sure you want to do it?";

}  // namespace

// Tags rise in the order of style.categories, and that order is all that ties a button to its
// category. The returned buttons keep it too, so a level can place them by index.
std::vector<MenuItem*> OrnamentOverview::addToolItems(Menu* menu) {
    std::vector<MenuItem*> toolItems;
    for (int tag = kFirstCategoryTag; const Category& category : style.categories) {
        MenuItem* item = MenuItem::create(category.button, category.pressedButton,
                                          {this, &OrnamentOverview::selectToolMenuItemMenuCallFunc});
        toolItems.push_back(menu->add(item, 0, tag++));
    }
    return toolItems;
}

void OrnamentOverview::selectToolMenuItemMenuCallFunc(MenuItem* button) {
    audio().playEffect("main_button.wav");
    // This has to be set before the grid opens, because the cells are built from the open
    // category. It counts from 1: category 1 is style.categories[0].
    openCategory = categoryOf(button);
    const Category& category = style.categories[openCategory - 1];
    openGrid(category.cellCount, category.cellTagBase);
}

MenuItem* OrnamentOverview::itemInScrollViewAtIndex(QBScrollView*, int index) {
    return createCell(index, cellIcon(style.categories[openCategory - 1], index),
                      {this, &OrnamentOverview::selectCellInScrollItemMenuCallFunc});
}

// Cells count from 0 and pictures from 1, so the first cell shows picture 1. A level whose
// pictures are numbered otherwise overrides this.
Sprite* OrnamentOverview::cellIcon(const Category& category, int index) {
    return Sprite::create(numbered(category.cellImageFormat, index + 1));
}

void OrnamentOverview::selectCellInScrollItemMenuCallFunc(MenuItem* cell) {
    audio().playEffect("main_button.wav");
    QBScrollView::removePopScrollView();
    pick(style.categories[openCategory - 1].ornament, numberOf(cell));
}

// Applies the choice and then offers Undo. A ring has no branch here, so for it only Undo changes;
// the level that has rings handles them in its override.
void OrnamentOverview::pick(Ornament ornament, int number) {
    if (ornament == Ornament::nailShape) {
        // The shape is kept because the answer arrives in a later callback. The early return
        // leaves the nails and Undo untouched until then, so a refusal changes nothing.
        pendingShape = number;
        if (game().anyNailDecorated) {
            showPopView();
            return;
        }
        changeNailShape(number);
    } else if (ornament == Ornament::sticker) {
        addSticker(number);
    } else if (ornament == Ornament::anklet) {
        game().ankletIndex = number;
        showAnklet();
    }
    undoItem->setVisible(true);
}

void OrnamentOverview::addSticker(int number) {
    auto* sticker = KWTouchableSprite::spriteWithFileName(numbered(style.stickerFormat, number));
    if (!sticker) return;
    sticker->setDelegate(this);
    sticker->setPosition(kDesignSize.center());
    // The container shows the sticker now; the list in the play state lets the next overview put
    // it back.
    game().toeStickers.push_back(stickerContainer->add(sticker, 3));
}

void OrnamentOverview::changeNailShape(int shape) {
    resetNail(shape);
    run(sequence(wait(0.5f), call(this, &OrnamentOverview::particleEffect)));
}

void OrnamentOverview::particleEffect() {
    Particles* burst = rightBottomLayer->add(Particles::create("jjy_spread.plist"), 10);
    burst->setPosition(kDesignSize.at(0.5f, 0.4f));
    burst->setRemovesWhenFinished(true);
}

void OrnamentOverview::showPopView() {
    auto* popLayer = popupLayer->add(QBUI::QBPopLayer::create());
    popLayer->setIsSelfDismiss(false);

    const Point middle = kDesignSize.center();
    popupBoard = addSprite(popLayer, "ui_tck.png", kDesignSize.at(0.5f, 2.5f), 1);
    // The board starts at 2.5 screen heights, out of sight above, drops to 60 below the middle and
    // settles 20 below it. The answers and the text are its children, so they travel and shrink
    // with it.
    popupBoard->run(
        sequence(moveTo(0.3f, middle - Point{0, 60}), jumpTo(0.3f, middle - Point{0, 20}, -30, 1)));

    for (const Answer& answer : kAnswers) {
        MenuItem* item =
            addButton(popupBoard, answer.image, answer.image, {this, &OrnamentOverview::optionMenuClick});
        item->setTag(answer.tag);
        item->setPosition(popupBoard->size().at(answer.across, 0.17f));
    }
    Label* popupLabel = popupBoard->add(Label::create(kShapeQuestion, "Arial", 18, {476 * sizeScale, 100}));
    popupLabel->setColor({99, 63, 63});
    popupLabel->setPosition(popupBoard->size().at(0.5f, 0.6f));
}

void OrnamentOverview::optionMenuClick(MenuItem* answer) {
    popupBoard->run(
        sequence(scaleTo(0.1f, 1.1f), scaleTo(0.2f, 0.1f), call(this, &OrnamentOverview::closeMenu)));
    // The wait matches the board's 0.1 + 0.2 seconds of scaling. It runs on the overview and not
    // on the board, which closeMenu takes away.
    if (answer->tag() == kYesTag) run(sequence(wait(0.3f), call(this, &OrnamentOverview::popUpAppear)));
}

void OrnamentOverview::closeMenu() {
    popupLayer->removeAllChildren();
}

void OrnamentOverview::popUpAppear() {
    // This is the virtual call, so a level's own clearing also happens after a Yes. The flag is
    // lowered afterwards, and the next change of shape is not questioned until a nail is decorated
    // again.
    changeNailShape(pendingShape);
    game().anyNailDecorated = false;
    undoItem->setVisible(true);
}
