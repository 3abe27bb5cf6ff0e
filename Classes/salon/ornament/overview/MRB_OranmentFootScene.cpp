/*
 * Builds the foot's overview and adds rings to what OrnamentOverview offers. The base class
 * handles shapes, tattoos and the anklet, while a RingBox slides in with a ring to drag onto a
 * toe. Each override here keeps the two in step, by calling the base version and telling the box
 * to offer, hide or clear its rings. The box needs its toe rings on the body layer before any of
 * these handlers run, so init adds them during the build.
 */
#include "Classes/salon/ornament/overview/MRB_OranmentFootScene.h"

#include "Classes/salon/ornament/closeup/MRB_OranmentNailScene.h"
#include "Classes/salon/ornament/overview/RingBox.h"
#include "Classes/toolkit/ui/Layout.h"
#include "Classes/toolkit/ui/QBBgLayer.h"

using namespace ornament;

namespace {

using enum OrnamentOverview::Ornament;

// The order must match kCategoryHeights, which is read by the same index. Rings have 21 cells, not
// 20, because their first cell takes the rings off.
constexpr OrnamentOverview::Category kCategories[] = {
    {nailShape, "ui_zjq1.png", "ui_zjq2.png", 8, "sl_lx_lx_%d.png", 10000},
    {sticker, "ui_wst1.png", "ui_wst2.png", 20, "sl_wst_wst_%d.png", 20000},
    {ring, "ui_jzt1.png", "ui_jzt2.png", 21, "sl_jzt_jzt_%d.png", 30000},
    {anklet, "ui_sht1.png", "ui_sht2.png", 20, "sl_sht_sht_%d.png", 40000},
};
constexpr float kCategoryHeights[] = {0.43f, 0.31f, 0.19f, 0.07f};
// These sheets hold the frames that cellIcon asks for by name, so they are loaded before a grid
// can be opened.
constexpr const char* kIconSheets[] = {"jiezhi.plist", "shouzhuo.plist", "wenshen.plist", "zhijia.plist"};

// The last pair of each row is the place of the tap prompt, as fractions of the design size. The
// order of the rows decides each toe's slot, and the ring places in RingBox follow the same slots.
constexpr ToePose kToes[] = {
    {{85, 522}, -30, {0.14f, 0.48f}},  //
    {{192, 758}, -6, {0.3f, 0.72f}},   //
    {{303, 822}, 0, {0.475f, 0.79f}},  //
    {{411, 773}, 8, {0.65f, 0.73f}},   //
    {{474, 654}, 8, {0.75f, 0.6f}},
};

constexpr OrnamentOverview::Style kStyle{
    .level = 2,
    .passedKey = "LEVEL_2_PASSED",
    .background = "ui_bgt_3.jpg",
    .backgroundSide = QBBgLayer::kFloor,
    .closeUp = &MRB_OranmentNailScene::scene,
    .categories = kCategories,
    .referenceNail = "zzt_zj_2.png",
    .toeScale = 0.1667f,
    .toeZ = 2,
    .promptImage = "ui_tap_1.png",
    .stickerFormat = "xzt_wst_wst_%d.png",
    .stickerZ = 2,
    .ankletFormat = "xzt_sht_sht_%d.png",
    .ankletCorner = {168, 212},
    .ankletZ = 3,
};

void logProgress(int step) {
    // The step is printed four times in a row, so step 3 appears as 3333.
    logLine("---- MRB_OranmentFootScene::init ---- {0}{0}{0}{0} ----", step);
}

}  // namespace

MRB_OranmentFootScene::MRB_OranmentFootScene() : OrnamentOverview(kStyle) {}

Scene* MRB_OranmentFootScene::scene() {
    MRB_OranmentFootScene* layer = create();
    return layer ? layer->sceneWith(nullptr) : nullptr;
}

bool MRB_OranmentFootScene::init() {
    if (!initLayers()) return false;
    for (const char* sheet : kIconSheets) pictures().loadSheet(sheet);
    ringBox = rightBottomLayer->add(RingBox::create(), 1);
    for (int index = 0; MenuItem * item : addToolItems(rightBottomLayer->add(Menu::create(), 1))) {
        item->setPosition(kDesignSize.at(0.92f, kCategoryHeights[index++]));
    }
    logProgress(0);

    addSprite(bodyLayer, "body_body_1.png", {0, 960 * sizeScale}, 1, kTopLeft);
    logProgress(1);
    for (const ToePose& pose : kToes) addToe(pose, kToenailFormat, kDesignSize);
    logProgress(2);
    logProgress(3);
    ringBox->addToeRings(bodyLayer);
    logProgress(4);
    showAnklet();

    MenuItem* next = addNextButton(leftTopLayer);
    next->setPosition(kDesignSize.at(0.86f, 1) - Point{0, 140 * sizeScale + next->height() / 2});
    addUndoButton(leftTopLayer, "ui_button_cx1.png", "ui_button_cx2.png")
        ->setPosition(kDesignSize.at(0.14f, 0.81f) - Point{0, 10 * sizeScale});
    logProgress(5);
    // Undo's visibility is worked out here from the toes and the anklet, so both must already be
    // in place, and the button too.
    restoreDecorations();
    logProgress(6);
    addPrompts();
    addGiftButton(0.7f);
    logProgress(7);
    return true;
}

Sprite* MRB_OranmentFootScene::cellIcon(const Category& category, int index) {
    // The rings count from 0, which is the cell that takes them off and is in no sheet.
    const int number = category.ornament == ring ? index : index + 1;
    const std::string icon = numbered(category.cellImageFormat, number);
    return number == 0 ? Sprite::create(icon) : Sprite::createFromFrame(icon);
}

void MRB_OranmentFootScene::selectToolMenuItemMenuCallFunc(MenuItem* button) {
    OrnamentOverview::selectToolMenuItemMenuCallFunc(button);
    ringBox->removePreviews();
}

void MRB_OranmentFootScene::pick(Ornament ornament, int number) {
    if (ornament == ring) {
        // The grid numbers its cells from 1 and the rings count from 0: cell 1 offers ring 0,
        // which takes all rings off, and cell 21 offers ring 20.
        ringBox->offer(number - 1);
    } else {
        // Any other kind of choice sends the box away, even a shape that still waits for an
        // answer.
        ringBox->slideOut();
    }
    OrnamentOverview::pick(ornament, number);
}

void MRB_OranmentFootScene::clickUndoButton() {
    OrnamentOverview::clickUndoButton();
    // The base class clears the ring flags only. The box also resets the stored names and blanks
    // the ring sprites on the toes.
    ringBox->putEverythingAway();
}

void MRB_OranmentFootScene::OnNextMenuClick() {
    // Previews have to go first, because the base class hands the body layer, with the ring
    // sprites on it, to the next scene.
    ringBox->removePreviews();
    OrnamentOverview::OnNextMenuClick();
}
