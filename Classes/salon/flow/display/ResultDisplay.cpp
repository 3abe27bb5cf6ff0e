/*
 * Builds the screen around a finished picture, and lends that picture to the doodle screen and
 * takes it back. A derived `init` calls `furnish` for the layers and buttons, and `stageWith` then
 * puts the level's nodes into the picture and all the layers into a new scene. The draw button
 * pushes the doodle screen with this display as its delegate: `backgroundNode` gives away the
 * background and content layers, and `didDoodleFinish` returns them to the scene. Save and mail
 * draw the same two layers, so buttons and stars stay out of the file.
 */
#include "Classes/salon/flow/display/ResultDisplay.h"

#include "Classes/draw/DrawScene.h"
#include "Classes/frame/GameSharedService.h"
#include "Classes/frame/RXSpread.h"
#include "Classes/salon/flow/MRB_SelectLevelScene.h"
#include "Classes/toolkit/ui/Layout.h"
#include "Classes/toolkit/ui/QBBgLayer.h"

namespace {

constexpr int kStarCount = 5;
// Above `pictureNode`, which is at 1 in the same layer, so that the doodle covers the whole
// picture.
constexpr int kDoodleZ = 100;

}  // namespace

void ResultDisplay::furnish(std::string_view backgroundImage, Point backgroundSide, const Look& look) {
    // Kept for `stageWith`, which runs when the caller's temporary `look` is gone.
    doneZ = look.doneZ;
    starZ = look.starZ;
    QBUtilities::scaleLayerToRightbottom(this);
    backgroundLayer = QBBgLayer::layerWithFile(backgroundImage, backgroundSide);
    contentLayer = fittedLayer(look.fitContent);
    doneLayer = fittedLayer(look.fitContent);
    sharingLayer = fittedLayer(look.fitSharing);
    buttonLayer = fittedLayer(QBUtilities::scaleLayerToLeftTop);
    bannerLayer = fittedLayer(QBUtilities::scaleLayerToLeftTop);
    // The stars twinkle over what the child made: fitted as it is, they stay on it on a tall screen too,
    // rather than over the bare wall above it.
    starLayer = fittedLayer(look.fitContent);

    bannerSprite = addSprite(bannerLayer, "ui_ad.png", kDesignSize.at(0, 1), 0, kTopLeft);
    // Even out of sight the banner serves as a measure: the hand display places its sprites by the
    // banner's height.
    bannerSprite->setVisible(false);

    pictureNode = contentLayer->add(Node::create(), 1);
    pictureNode->setAnchor({0.5f, 0.5f});
    pictureNode->setSize(kDesignSize);
    pictureNode->setPosition(kDesignSize.center());
    overlayNode = pictureNode->add(Node::create(), 7);
    // Empty at first, so that `coverDoodleNode` has a node to give before anything has been drawn.
    doodleNode = contentLayer->add(Node::create(), kDoodleZ);

    addSharingButtons(look);
    addDoneButton();
    addDrawButton();
    showStarAnimation();
}

Scene* ResultDisplay::stageWith(Node* levelNode, RenderTexture* texture, Node* extraNode) {
    // The level had fitted its layers to the window; here the picture around them is fitted instead. A
    // level may have fitted its layer to another edge than the picture's, and on a screen that is not 2:3
    // that would move the work, so the layer keeps the place in the window where the child left it.
    for (Node* node : {levelNode, extraNode}) {
        // The cast gives null for a null pointer and for a node that is no layer; both are passed
        // over, and such a node keeps its position and scale.
        if (!dynamic_cast<Layer*>(node)) continue;
        Point at{0, 0};
        float scale = 1;
        if (node->parent()) {
            // The place is worked out in `contentLayer`, though the node goes into `pictureNode`:
            // that one has the design's size and is centred on the design's middle, so the two
            // share their origin. This must be done while the node still has its old parent.
            at = contentLayer->fromWindow(node->parent()->toWindow(node->position()));
            // The content layer will multiply the scale again, so it is divided out first: a layer
            // shown at 2 in the window, under a content scale of 2.5, gets 0.8 and still shows at
            // 2.
            scale = node->transformToWindow()[0][0] / contentLayer->scale();
        }
        node->setPosition(at);
        node->setScale(scale);
    }
    pictureNode->add(levelNode, 1);
    if (texture && QBUtilities::isGlVersionCorrect())
        pictureNode->add(texture, 5)->setPosition(kDesignSize.center());
    pictureNode->add(extraNode, 5);

    Scene* scene = Scene::create();
    scene->add(this);
    scene->add(backgroundLayer);
    scene->add(contentLayer);
    scene->add(sharingLayer, 3);
    scene->add(buttonLayer, 3);
    scene->add(bannerLayer, 10);
    // The two looks order these differently: `doneZ` 10 and `starZ` 2 keep the stars behind the
    // buttons at 3, while 3 and 11 put the stars in front of everything, even the banner layer at
    // 10.
    scene->add(doneLayer, doneZ);
    scene->add(starLayer, starZ);
    return scene;
}

void ResultDisplay::addSharingButtons(const Look& look) {
    saveItem = MenuItem::create(look.save.normal, look.save.pressed,
                                {this, &ResultDisplay::screenshotsClickCallBack});
    mailItem =
        MenuItem::create(look.mail.normal, look.mail.pressed, {this, &ResultDisplay::emailClickCallBack});
    MenuItem* replay = MenuItem::create(look.replay.normal, look.replay.pressed,
                                        {this, &ResultDisplay::replayClickCallBack});
    replay->setVisible(false);
    // Save and mail are left out of the menu where the GL version does not fit, but they are
    // created all the same, because the derived displays place them and measure other items by
    // them.
    sharingLayer->add(QBUtilities::isGlVersionCorrect() ? Menu::create({replay, mailItem, saveItem})
                                                        : Menu::create({replay}));
}

void ResultDisplay::addDoneButton() {
    MenuItem* done =
        addButton(doneLayer, "ui_done_1.png", "ui_done_2.png", {this, &ResultDisplay::doneMenuCallBack});
    done->setPosition(inCorner(kBottomLeft, done));
}

void ResultDisplay::addDrawButton() {
    Sprite* rays = buttonLayer->add(Sprite::create("ui_draw_button_bg.png"));
    drawItem = addButton(buttonLayer, "ui_draw_button1.png", "ui_draw_button2.png",
                         {this, &ResultDisplay::clickDrawButton});
    drawItem->setPosition(inCorner(kTopLeft, drawItem));
    rays->setPosition(drawItem->position());
    rays->setColor({241, 158, 194});
    rays->run(forever(rotateBy(4, 360)));
}

void ResultDisplay::placePromotion(Point at, Node* shortcutLayer, Point shortcutAt) {
    addPromotionButton(sharingLayer, 1.0f)->setPosition(at);
    addShortcutItem(shortcutLayer)->setPosition(shortcutAt);
}

void ResultDisplay::showStarAnimation() {
    for (int i = 0; i < kStarCount; ++i) addStar();
}

// Two of the draws place the star and four are durations in seconds. Each pair of actions lasts as
// long as its longer one: with 0.3 and 0.7 to appear, and 0.5 and 0.2 to vanish, the star lives
// 0.7 + 0.1 + 0.5 = 1.3 s.
void ResultDisplay::addStar() {
    std::array<float, 6> draws{};
    std::ranges::generate(draws, chance::unit48);
    const auto [x, y, growing, appearing, shrinking, vanishing] = draws;

    Sprite* star = addSprite(starLayer, "ui_gy.png", kDesignSize.at(x, y));
    star->setScale(0);
    star->run(sequence(together(scaleTo(growing, 1), fadeIn(appearing)), wait(0.1f),
                       together(scaleTo(shrinking, 0), fadeOut(vanishing)),
                       call(this, &ResultDisplay::removeStarCallFunc)));
}

// Each star that ends is replaced by a new one elsewhere, which keeps their number at
// `kStarCount`. The old star is not touched after its removal, since that may destroy it.
void ResultDisplay::removeStarCallFunc(Node* star) {
    star->removeFromParent();
    addStar();
}

void ResultDisplay::clickDrawButton() {
    audio().playEffect("main_button.wav");
    stage().push(PalvokDraw::DrawScene::scene(this));
    RXSpread::saveDrawEvent();
}

// The picture is lent, and the doodle kept, as large as the window. On a screen that is not 2:3 a
// 320 x 480 picture would leave a bare band, and strokes drawn there would be lost.
Node* ResultDisplay::backgroundNode(Layer*) {
    settlePicture();
    Node* wholePicture = Node::create();
    wholePicture->setSize(windowSize());
    wholePicture->setAnchor({0.5f, 0.5f});
    wholePicture->add(backgroundLayer);
    wholePicture->add(contentLayer);
    return wholePicture;
}

// Outside the content layer the doodle no longer needs the inverse scale that `didDoodleFinish`
// gave it, so it goes out at 1.
Node* ResultDisplay::coverDoodleNode(Layer*) {
    doodleNode->setScale(1);
    return doodleNode;
}

void ResultDisplay::didDoodleFinish(Node* background, Node* doodle) {
    // Without a background nothing is taken back; without a doodle the two layers return and
    // `doodleNode` stays as it is.
    if (!background) return;
    settlePicture();
    parent()->add(backgroundLayer);
    parent()->add(contentLayer);
    if (!doodle) return;
    doodleNode = contentLayer->add(doodle, kDoodleZ);
    // The window's size is cut to whole points before halving: a width of 533.3 counts as 533, and
    // the middle is at 266.5.
    doodleNode->setPosition(contentLayer->fromWindow(glm::trunc(windowSize().at(1, 1)) / 2.0f));
    // Cancels the layer's own scale, so that the window-sized doodle keeps its size: at a content
    // scale of 2.5 it gets 0.4, and 0.4 x 2.5 = 1.
    doodleNode->setScale(1 / contentLayer->scale());
}

std::string ResultDisplay::getPicturePath() {
    return QBUtilities::albumFileName();
}

void ResultDisplay::screenshotsClickCallBack() {
    audio().playEffect("main_button.wav");
    QBUtilities::saveScreenToFile(getPicturePath(), {backgroundLayer, contentLayer});
    QBUtilities::save();
}

void ResultDisplay::emailClickCallBack() {
    audio().playEffect("main_button.wav");
    QBUtilities::saveScreenToFile(QBUtilities::kMailFileName, {backgroundLayer, contentLayer});
    QBUtilities::mail();
}

void ResultDisplay::doneMenuCallBack(MenuItem* sender) {
    // Disabled first, so that a second press cannot reset and change the scene again. The reset
    // comes before the level selection is created, which thus finds the shared state already
    // cleared.
    sender->setEnabled(false);
    replayClickCallBack();
    stage().replace(MRB_SelectLevelScene::scene());
}

void ResultDisplay::replayClickCallBack() {
    audio().playEffect("main_button.wav");
    GameSharedService::getGameInstance()->resetAll();
}

void ResultDisplay::addToScreen() {
    RXSpread::addToScreen();
}
