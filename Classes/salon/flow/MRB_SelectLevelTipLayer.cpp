/*
 * Shows the picture and the title of one level, and leads on to the first scene of that level or
 * back to the map. The level number given to init picks the pictures and later the entry in a
 * table of scene functions. The card is one of several layers, each fitted to its own part of the
 * window, which scene() stacks over the background.
 */
#include "Classes/salon/flow/MRB_SelectLevelTipLayer.h"

#include "Classes/frame/RXAD.h"
#include "Classes/frame/RXSpread.h"
#include "Classes/salon/flow/MRB_SelectLevelScene.h"
#include "Classes/salon/hand/doctor/MRB_HandOperateScene.h"
#include "Classes/salon/hand/microscope/MRB_MicroscopeOperateScene.h"
#include "Classes/salon/hand/spa/MRB_HandSpaScene.h"
#include "Classes/salon/ornament/overview/MRB_OranamentAniFootScene.h"
#include "Classes/salon/ornament/overview/MRB_OranmentFootScene.h"
#include "Classes/salon/petspa/MRB_AniSpaScene.h"
#include "Classes/toolkit/ui/Layout.h"
#include "Classes/toolkit/ui/QBBgLayer.h"

namespace {

/// The first scene of each level.
constexpr std::array<Scene* (*)(), kLevelCount> kLevelScenes{
    MRB_HandSpaScene::scene,
    MRB_OranmentFootScene::scene,  // nail decoration
    MRB_HandOperateScene::scene,   // the hand doctor
    MRB_MicroscopeOperateScene::scene,
    MRB_AniSpaScene::scene,            // the pet spa
    MRB_OranamentAniFootScene::scene,  // paw decoration
};

}  // namespace

Scene* MRB_SelectLevelTipLayer::scene(int level) {
    Scene* scene = Scene::create();
    scene->add(QBBgLayer::layerWithFile("ui_tsjm_bg.jpg", QBBgLayer::kFloor));
    // init makes the three other layers, so the card has to exist before they are added. The
    // corner layers go in at 2, which keeps the buttons above the banner.
    MRB_SelectLevelTipLayer* card = create(level);
    scene->add(card->pictureLayer, 1);
    scene->add(card, 1);
    scene->add(card->leftTopLayer, 2);
    scene->add(card->rightTopLayer, 2);
    return scene;
}

bool MRB_SelectLevelTipLayer::init(int levelToShow) {
    if (!QBBaseScene::init()) return false;
    RXAD::showAD(false);
    level = levelToShow;
    // The map slides this card in over 0.2 seconds, and the later load keeps out of that movement.
    after(0.6, "advert", &MRB_SelectLevelTipLayer::loadCB);
    QBUtilities::scaleLayerToMiddleTop(this);
    pictureLayer = fittedLayer(QBUtilities::scaleLayerToMiddle);
    leftTopLayer = fittedLayer(QBUtilities::scaleLayerToLeftTop);
    rightTopLayer = fittedLayer(QBUtilities::scaleLayerToRightTop);

    // Each level has two pictures, the even one here and the odd one for the title: level 3 shows
    // ui_tsjm_6.png and is headed by ui_tsjm_5.png.
    addSprite(pictureLayer, fmt::format("ui_tsjm_{}.png", 2 * level), kDesignSize.at(0.5f, 0.42f));
    spanWindow(addSprite(this, "ui_tsjm_top.png", kDesignSize.at(0.5f, 1), 1, {0.5f, 1}), scale());

    MenuItem* start = addButton(rightTopLayer, "ui_tsjm_button_3.png", "ui_tsjm_button_3.png",
                                {this, &MRB_SelectLevelTipLayer::clickStart});
    start->setPosition(inCorner(kTopRight, start));
    MenuItem* back = addButton(leftTopLayer, "ui_tsjm_button_1.png", "ui_tsjm_button_2.png",
                               {this, &MRB_SelectLevelTipLayer::goBack});
    back->setPosition(inCorner(kTopLeft, back));
    // The title takes its height from the back button, which must therefore be placed first.
    addSprite(this, fmt::format("ui_tsjm_{}.png", 2 * level - 1), {kDesignSize.width / 2, back->y()}, 2);
    return true;
}

void MRB_SelectLevelTipLayer::clickStart(MenuItem* sender) {
    // No second tap can get in while goStart is pending.
    sender->setEnabled(false);
    after(0.6, "start", &MRB_SelectLevelTipLayer::goStart);
}

void MRB_SelectLevelTipLayer::goStart() {
    // Level 1 is entry 0. A level outside 1 to 6 has no scene, and the card then stays.
    if (level >= 1 && level <= kLevelCount) stage().replace(kLevelScenes[level - 1]());
}

void MRB_SelectLevelTipLayer::goBack() {
    audio().playEffect("sub_button.wav");
    // The old map was replaced by this card, so a new one is built. It finds the car stored at
    // this level and parks it there instead of driving in again.
    stage().replace(MRB_SelectLevelScene::scene());
}

void MRB_SelectLevelTipLayer::loadCB() {
    RXSpread::loadChartBoost();
}
