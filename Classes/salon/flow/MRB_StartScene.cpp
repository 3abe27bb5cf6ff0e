/*
 * Builds the title screen and ties its buttons to the map, the mini-games, the music and the
 * promotions. init fits three corner layers to the window besides the title's own, and scene()
 * sets them all over the background. The first title after a launch may also open the shortcut
 * offer. The flag for that and the music switch are kept in the shared service, so they outlive
 * the scene, and a title built later takes them up as they are.
 */
#include "Classes/salon/flow/MRB_StartScene.h"

#include "Classes/frame/GameSharedService.h"
#include "Classes/frame/RXAD.h"
#include "Classes/frame/RXSpread.h"
#include "Classes/minigames/shell/MiniGameMainPage.h"
#include "Classes/salon/flow/MRB_SelectLevelScene.h"
#include "Classes/toolkit/ui/Layout.h"
#include "Classes/toolkit/ui/QBBgLayer.h"

namespace {

constexpr int kLaunchThatOffersTheShortcut = 5;

}  // namespace

Scene* MRB_StartScene::scene() {
    Scene* scene = Scene::create();
    scene->add(QBBgLayer::layerWithFile("ui_bg_kj.jpg", QBBgLayer::kFloor));
    MRB_StartScene* title = scene->add(create());
    scene->add(title->leftBottomLayer);
    scene->add(title->rightBottomLayer);
    scene->add(title->leftTopLayer);
    return scene;
}

bool MRB_StartScene::init() {
    if (!QBBaseScene::init()) return false;
    RXAD::showAD(false);
    QBUtilities::scaleLayerToMiddleBottom(this);
    leftBottomLayer = fittedLayer(QBUtilities::scaleLayerToLeftbottom);
    leftTopLayer = fittedLayer(QBUtilities::scaleLayerToLeftTop);
    rightBottomLayer = fittedLayer(QBUtilities::scaleLayerToRightbottom);
    addTitleArt();
    initButton();
    return true;
}

void MRB_StartScene::addTitleArt() {
    Sprite* logo = addSprite(this, "ui_yw.png", kDesignSize.at(0.5f, 1), 3, {0.5f, 1});
    logo->setScale(0.3f);
    logo->setOpacity(50);
    logo->run(
        sequence(together(fadeIn(0.3f), scaleTo(0.3f, 1.1f)), scaleTo(0.2f, 0.9f), scaleTo(0.1f, 1.0f)));
    addSprite(this, "ui_rw.png", kDesignSize.at(0.5f, 0), 2, {0.5f, 0});

    const MenuItem* play =
        addButton(this, "ui_start_1.png", "ui_start_2.png", {this, &MRB_StartScene::clickPlay}, 3);
    // The parent is moved and not the button itself. It starts half a button's width past the
    // right edge of the design area, so that the button slides in from outside.
    play->parent()->setPosition(kDesignSize.at(1, 0.4f) + play->size().at(0.5f, 0));
    play->parent()->run(moveTo(0.5f, {240, 192}));
}

void MRB_StartScene::initButton() {
    Button* promotion = addPromotionButton(leftBottomLayer, 0.5f);
    promotion->setPosition(inCorner(kBottomLeft, promotion));
    // The shortcut is placed relative to the promotion button, whose own position must be set by
    // then.
    addShortcutItem(leftBottomLayer)->setPosition(promotion->position() + kShortcutOffset);
    offerShortcutWhenDue();

    musicItem =
        addButton(leftTopLayer, "ui_music_1.png", "ui_music_2.png", {this, &MRB_StartScene::musicClick});
    musicItem->setPosition(inCorner(kTopLeft, musicItem));
    showMusicState();

    MenuItem* more =
        addButton(leftTopLayer, "ui_btnn_1.png", "ui_btnn_2.png", {this, &MRB_StartScene::clickMore});
    more->setPosition(inCorner(kTopRight, more));
    more->run(pulseForever());

    MenuItem* games = addButton(rightBottomLayer, "pt_play4.png", "pt_play5.png",
                                {this, &MRB_StartScene::playMiniGamesCallback});
    games->setPosition(inCorner(kBottomRight, games));
    games->setScale(0.7f);
    games->run(sequence(scaleTo(0.5f, 1.1f), scaleTo(0.25f, 1.0f)));
}

void MRB_StartScene::offerShortcutWhenDue() {
    // The flag is cleared whatever the launch count says, so coming back to the title in the same
    // run offers nothing more.
    const bool firstTitle = std::exchange(GameSharedService::getGameInstance()->justLaunched, false);
    // The count must match exactly: launches 4 and 6 pass without an offer. Showing the offer sets
    // the count back to 0, so it can come round again.
    if (!firstTitle || settings().getInt(kLaunchCountKey) != kLaunchThatOffersTheShortcut) return;
    RXAD::logFlurryEvent("AutoDisplayvextuInterstitial");
    // The dialog is added to the running scene, which this title is not yet while init runs. The
    // short delay lets it come up first.
    after(0.01, "shortcut", &MRB_StartScene::openAddShortcutDiglog);
}

void MRB_StartScene::showMusicState() {
    // The normal picture alone changes; the pressed one stays ui_music_2.png in both states.
    musicItem->setNormalImage(GameSharedService::getGameInstance()->musicOn ? "ui_music_1.png"
                                                                            : "ui_music_3.png");
}

void MRB_StartScene::clickPlay() {
    audio().playEffect("sub_button.wav");
    stage().replace(MRB_SelectLevelScene::scene(), Transition::crossFade(0.3f));
}

void MRB_StartScene::playMiniGamesCallback() {
    // Pushed, so the title stays beneath the games. No prize is set on this way in, unlike the
    // start from the key prompt, which passes true.
    stage().push(MiniGameMainPage::scene(4, false));
}

void MRB_StartScene::musicClick() {
    // Taken by reference, so that the flip reaches the shared service, from which showMusicState
    // then reads the new state.
    bool& musicOn = GameSharedService::getGameInstance()->musicOn;
    musicOn = !musicOn;
    musicOn ? audio().playMusic("game.mp3", /*loop=*/true) : audio().stopMusic();
    showMusicState();
}

void MRB_StartScene::clickMore() {
    audio().playEffect("sub_button.wav");
    RXSpread::showMoreApp();
}
