// The hand doctor's room, its buttons, the turning of the hand and the end of the level.
#include "Classes/salon/hand/doctor/MRB_HandOperateScene.h"

#include "Classes/frame/GameSharedService.h"
#include "Classes/frame/RXAD.h"
#include "Classes/salon/flow/display/MRB_HandDisplayScene.h"
#include "Classes/toolkit/ui/QBBgLayer.h"
#include "Classes/toolkit/ui/QBPopLayer.h"

using namespace clinic;

namespace {

constexpr int kPrevTag = 200;
constexpr int kNextTag = 202;
// The palm turns in two halves around myHandCallback(), and the back in one move of twice this
// time, so a change here keeps them together.
constexpr float kHalfFlipSeconds = 0.05f;

}  // namespace

// The layers hang on the scene beside the doctor, not below it, so their z values compare
// directly: the boy and the hand lie behind the desk, and the popups above the menu. init() must
// have made them all, which a successful create() ensures.
Scene* MRB_HandOperateScene::scene() {
    auto* doctor = create();
    if (!doctor) return nullptr;
    Scene* scene = Scene::create();
    scene->add(doctor);
    scene->add(doctor->bgLayer);
    scene->add(doctor->boyLayer, 1);
    scene->add(doctor->handLayer, 1);
    scene->add(doctor->deskLayer, 2);
    scene->add(doctor->menuLayer, 4);
    scene->add(doctor->popupLayer, 5);
    return scene;
}

bool MRB_HandOperateScene::init() {
    if (!QBBaseScene::init()) return false;
    RXAD::showInmobi();
    watchTouches();

    // The layers come first, since everything after this is added to one of them.
    bgLayer = QBBgLayer::layerWithFile("ui_bgt_4.jpg", QBBgLayer::kFloor);
    boyLayer = fittedLayer(QBUtilities::scaleLayerToMiddleBottom);
    handLayer = fittedLayer(QBUtilities::scaleLayerToMiddleBottom);
    deskLayer = fittedLayer(QBUtilities::scaleLayerToLeftbottom);
    menuLayer = fittedLayer(QBUtilities::scaleLayerToLeftTop);
    popupLayer = fittedLayer(QBUtilities::scaleLayerToMiddleBottom);

    addBanner(menuLayer, 1);
    // Both arrows share one callback, which tells them apart by the sender.
    prevItem = arrowButton(Side::left, {this, &MRB_HandOperateScene::topMenuCallBack});
    nextItem = arrowButton(Side::right, {this, &MRB_HandOperateScene::topMenuCallBack});
    prevItem->setTag(kPrevTag);
    nextItem->setTag(kNextTag);
    menuLayer->add(Menu::create({prevItem, nextItem}));

    boySprite = boyLayer->add(Patient::create(), 1);
    hand.createAllDirtyThings(handLayer);
    addDesk(deskLayer, 0, 0.4f);
    addDesk(boyLayer, 2, 1.4f);
    initToolBar();

    helpSprite = menuLayer->add(HelpCard::create("help_0.png"));
    // The card's right edge meets the screen's, as the position is that of its middle.
    helpSprite->setPosition(
        {kDesignSize.width - helpSprite->width() / 2,
         kDesignSize.height - bannerHeight() - 0.3f * helpSprite->height() - 20 * sizeScale});
    giftItem = addMiniGameButton(deskLayer);
    giftItem->parent()->setPosition({kDesignSize.width - giftItem->width() / 2, 0.3f * kDesignSize.height});
    showButtons();
    return true;
}

void MRB_HandOperateScene::enterStage() {
    RXAD::showInmobi();
    QBBaseScene::enterStage();
}

// Next shows on both pages because on the back page it ends the level; Previous has nowhere to go
// from the palm.
void MRB_HandOperateScene::showButtons() {
    prevItem->setVisible(page == kBackPage);
    nextItem->setVisible(true);
    giftItem->setVisible(true);
}

void MRB_HandOperateScene::hideButtons() {
    for (MenuItem* button : {prevItem, nextItem, giftItem}) button->setVisible(false);
}

void MRB_HandOperateScene::topMenuCallBack(MenuItem* sender) {
    audio().playEffect("main_button.wav");
    // The tools stay locked until toolLayerMoveCallBack() runs at the end of the turn. When the
    // level ends instead, they are not unlocked again.
    lockTools();
    // Has to be tested before the page changes. Otherwise the first press of Next, on the palm
    // page, would end the level at once.
    if (sender == nextItem && page == kBackPage) {
        finishLevel();
        return;
    }
    page = sender == nextItem ? kBackPage : kPalmPage;
    turnPage();
}

// Expects `page` to hold the new page already. The arrows are hidden so that no second turn can
// start; the tray's slide takes 0.3 s and the flip 0.1 s, so the hand has settled before they
// return.
void MRB_HandOperateScene::turnPage() {
    prevItem->setVisible(false);
    nextItem->setVisible(false);
    showPages(true);
    toolLayer->run(
        sequence(moveTo(0.3f, trayPlace()), call(this, &MRB_HandOperateScene::toolLayerMoveCallBack)));

    // The hand turns like a card: the sides change places at the moment when both are edge-on.
    const float palmFacing = page == kPalmPage ? 1 : -1;
    // Drops what is left of an earlier flip, which would otherwise pull at the same scale.
    hand.palmSprite->stopActions();
    hand.palmSprite->run(sequence(scaleTo(kHalfFlipSeconds, 0, 1),
                                  call(this, &MRB_HandOperateScene::myHandCallback),
                                  scaleTo(kHalfFlipSeconds, palmFacing, 1)));
    hand.backSprite->stopActions();
    // Going from -1 to 1 in 0.1 s, the back passes 0 at 0.05 s, just when the palm has shrunk to 0
    // and myHandCallback() swaps them.
    hand.backSprite->run(scaleTo(2 * kHalfFlipSeconds, -palmFacing, 1));
}

// Runs while both sides have no width, so the swap of order and visibility can't be seen.
void MRB_HandOperateScene::myHandCallback() {
    const bool showsBack = page == kBackPage;
    hand.showBurns(!showsBack);
    hand.backSprite->setZ(showsBack ? 2 : 1);
    hand.backSprite->setVisible(showsBack);
    hand.palmSprite->setVisible(!showsBack);
}

void MRB_HandOperateScene::toolLayerMoveCallBack() {
    showPages(false);
    showButtons();
    unlockTools();
}

// Animations and timers stop first, so that no treatment goes on working on sprites that are being
// handed over. The burns are shown again because the turn to the back page has hidden them.
void MRB_HandOperateScene::finishLevel() {
    boySprite->stopAllAnimation();
    stopTimers();
    hand.showBurns(true);

    // The hand's two sides travel through the shared service, while the boy goes along as his
    // whole layer. Both must be passed on before the scene is replaced.
    GameSharedService* shared = GameSharedService::getGameInstance();
    shared->handBackSprite = hand.backSprite;
    shared->handPalmSprite = hand.palmSprite;
    settings().setBool("LEVEL_3_PASSED", true);
    settings().flush();
    stage().replace(MRB_HandDisplayScene::scene(nullptr, nullptr, boyLayer), Transition::crossFade(0.3f));
}

void MRB_HandOperateScene::nextPopAlertLayer() {
    auto* alert = popupLayer->add(QBUI::QBPopLayer::create());
    // The layer must not close by itself; the close button's callback removes it.
    alert->setIsSelfDismiss(false);
    const Rect board = addSprite(alert, "mb1.png", kDesignSize.center())->box();

    MenuItem* close =
        MenuItem::create("guanbi2.png", "guanbi1.png", {alert, [alert] { alert->removeFromParent(); }});
    // Half the button's size is taken off so that its upper right corner, not its middle, meets
    // the board's.
    close->setPosition(Point{board.right(), board.top()} - close->size().center());
    alert->add(Menu::create({close}));

    Menu* choices = alert->add(Menu::create(
        {MenuItem::create("play_mini_1.png", "play_mini_2.png", {this, [this] { showMiniGames(); }}),
         MenuItem::create("NEXT1.png", "NEXT2.png", {this, &MRB_HandOperateScene::finishLevel})}));
    choices->stackItems();
    choices->setPosition(board.center());
}
