/*
 * Runs what the ornament overviews share: building the layers and toes, opening a close-up on a
 * tap, undoing, and leaving for the display scene. Toes, stickers and the anklet's number live in
 * the play state, so each new overview takes them back instead of starting afresh. A subclass
 * calls initLayers first, then adds its toes, anklet and buttons, then restores the decorations
 * and adds the prompts. Before another scene takes over, the stickers are made to ignore touches,
 * since they outlive the overview they report to.
 */
#include "Classes/salon/ornament/overview/OrnamentOverview.h"

#include "Classes/frame/RXAD.h"
#include "Classes/salon/care/Discard.h"
#include "Classes/salon/flow/display/MRB_DisplayScene.h"
#include "Classes/toolkit/ui/Layout.h"
#include "Classes/toolkit/ui/QBBgLayer.h"

using namespace ornament;

namespace {
constexpr int kPromptZ = 10;
}  // namespace

// Makes the layers without attaching them; sceneWith does that later. The members hold them in the
// meantime, and every other step of the build adds to them.
bool OrnamentOverview::initLayers() {
    if (!QBBaseScene::init()) return false;
    RXAD::showInmobi();
    leftTopLayer = fittedLayer(QBUtilities::scaleLayerToLeftTop);
    bodyLayer = fittedLayer(QBUtilities::scaleLayerToMiddleBottom);
    rightBottomLayer = fittedLayer(QBUtilities::scaleLayerToRightbottom);
    popupLayer = fittedLayer(QBUtilities::scaleLayerToMiddle);
    QBUtilities::addAdvert(leftTopLayer);
    watchTouches();
    return true;
}

// The order of adding is the stacking order, from the background up to the popup. The backdrop can
// be null, as the foot has none.
Scene* OrnamentOverview::sceneWith(Layer* backdropLayer) {
    Scene* scene = Scene::create();
    scene->add(QBBgLayer::layerWithFile(style.background, style.backgroundSide));
    scene->add(this);
    scene->add(backdropLayer);
    for (const auto& layer : {bodyLayer, rightBottomLayer, leftTopLayer, popupLayer}) scene->add(layer);
    return scene;
}

void OrnamentOverview::enterStage() {
    QBBaseScene::enterStage();
    RXAD::showInmobi();
}

// A toe's slot is the number of toes added before it, so every visit must add them in the same
// order to get the same nails back.
void OrnamentOverview::addToe(const ToePose& pose, std::string imageFormat, Size paintSize) {
    const int slot = static_cast<int>(toes.size());
    // This is a reference into the play state, so a toe made on the next line is stored there for
    // later visits. On those visits paintSize is not used.
    Ref<ToeSprite>& toe = game().ornamentToes[slot];
    if (!toe) toe = createToe(imageFormat, slot, paintSize);
    pose.applyTo(bodyLayer->add(toe, style.toeZ), pictureSize(style.referenceNail), style.toeScale);
    toes.push_back({toe, std::move(imageFormat), kDesignSize.at(pose.prompt.x, pose.prompt.y)});
}

void OrnamentOverview::showAnklet() {
    if (game().ankletIndex == LevelRun::kNoAnklet) return;
    const std::string image = numbered(style.ankletFormat, game().ankletIndex);
    // A second choice swaps the picture on the existing sprite, so there is never a second anklet.
    if (ankletSprite) {
        ankletSprite->setTexture(image);
    } else {
        ankletSprite = addSprite(bodyLayer, image, style.ankletCorner * sizeScale, style.ankletZ, kTopLeft);
    }
}

MenuItem* OrnamentOverview::addNextButton(Node* layer) {
    return nextItem =
               addButton(layer, "ui_next1.png", "ui_next2.png", {this, &OrnamentOverview::OnNextMenuClick});
}

MenuItem* OrnamentOverview::addUndoButton(Node* layer, const char* normal, const char* pressed) {
    return undoItem = addButton(layer, normal, pressed, {this, &OrnamentOverview::clickUndoButton});
}

void OrnamentOverview::restoreDecorations() {
    stickerContainer = bodyLayer->add(Sprite::create(), style.stickerZ);
    // The stickers were told to ignore touches when the last overview closed, and their delegate
    // was that overview. Both are set again for this one.
    for (const auto& sticker : game().toeStickers) {
        sticker->initSprite();
        sticker->setTouchEnabled(true);
        sticker->setDelegate(this);
        stickerContainer->add(sticker);
    }
    // Only as many entries are counted as this level has toes. Shape 1 is the untouched nail, so
    // any other shape is something to undo as well.
    const bool painted = std::ranges::count(std::span{game().toeDecorated}.first(toes.size()), true) > 0;
    undoItem->setVisible(painted || game().nailShapeIndex != 1 || !game().toeStickers.empty() ||
                         ankletSprite);
}

void OrnamentOverview::addGiftButton(float inset) {
    MenuItem* gift = addMiniGameButton(leftTopLayer);
    gift->parent()->setPosition({inset * gift->width(), 0.65f * kDesignSize.height});
}

void OrnamentOverview::addPrompts() {
    for (const Toe& toe : toes) {
        toePrompts.push_back(addSprite(bodyLayer, style.promptImage, toe.promptPlace, kPromptZ));
        // Invisible at first, so the blinking starts with a fade in, and nothing shows if the
        // prompts are never started.
        toePrompts.back()->setOpacity(0);
    }
    if (game().showToePrompt) showPrompt();
}

void OrnamentOverview::showPrompt() {
    for (Sprite* prompt : toePrompts) prompt->run(forever(sequence(wait(0.5f), fadeIn(0.3f), fadeOut(0.3f))));
}

// Lowering the flag in the play state also keeps the prompts of later overviews from starting.
void OrnamentOverview::changePrompt() {
    game().showToePrompt = false;
    for (Sprite* prompt : toePrompts) {
        prompt->setVisible(false);
        prompt->stopActions();
    }
}

void OrnamentOverview::removeRelatedDelegate() {
    for (const auto& sticker : game().toeStickers) sticker->ignoreTouches();
}

void OrnamentOverview::touchesBegan(Touches touches) {
    // The first toe's width serves for every toe, with each toe's own height. The touch is
    // converted to the toe's own space, and where targets overlap the earlier toe wins.
    const float width = toes.front().sprite->width();
    for (int number = 1; const Toe& toe : toes) {
        const Rect target = Rect::of({width, toe.sprite->height()});
        if (target.contains(QBUtilities::getLocationByTouchesInNode(touches, toe.sprite))) {
            openCloseUp(number);
            return;
        }
        ++number;
    }
}

// Toe numbers count from 1, so toe 2 is slot 1. Next and the touches are switched off before the
// scene is replaced, so that a second finger cannot start another change.
void OrnamentOverview::openCloseUp(int toeNumber) {
    nextItem->setEnabled(false);
    removeRelatedDelegate();
    changePrompt();
    game().selectedNailIndex = toeNumber;
    ignoreTouches();
    stage().replace(style.closeUp());
}

// Leaves the records of painted and ringed toes alone; callers that need them cleared do it
// themselves.
void OrnamentOverview::resetNail(int shape) {
    game().nailShapeIndex = shape;
    for (int slot = 0; const Toe& toe : toes) {
        toe.sprite->decorateStep = 0;
        wipeToe(toe.sprite, slot++);
        showNailShape(toe.sprite, toe.imageFormat, shape);
    }
}

void OrnamentOverview::clickUndoButton() {
    audio().playEffect("main_button.wav");
    // Stickers are both on screen and in the play state. If the list were kept, the next overview
    // would bring them back.
    stickerContainer->removeAllChildren();
    game().toeStickers.clear();
    resetNail(1);
    game().toeDecorated = {};
    game().toeHasRing = {};
    game().anyNailDecorated = false;
    discard(ankletSprite);
    game().ankletIndex = LevelRun::kNoAnklet;
    undoItem->setVisible(false);
}

void OrnamentOverview::OnNextMenuClick() {
    for (const auto& sticker : game().toeStickers) sticker->setTouchEnabled(false);
    removeRelatedDelegate();
    changePrompt();
    audio().playEffect("sub_button.wav");
    settings().setBool(style.passedKey, true);
    // Written out before the scene changes, so the passed level is already stored when the display
    // opens.
    settings().flush();
    game().lastPassedLevel = style.level;
    // The body layer itself is passed on with everything still on it, not a picture of it.
    stage().replace(MRB_DisplayScene::scene(bodyLayer, nullptr, nullptr),
                    Transition::slideIn(Transition::Edge::right, 0.3f));
}
