/*
 * Holds the common steps of a nail-cutting screen. initCloseUp builds the layers and picks the
 * nail's slot from the shared game state; that slot then serves the clipped flag and the return of
 * the nail. It has to succeed before the other steps, which use its layers and nail unchecked.
 * Tools report to this object and are remembered so that handNailBack can switch them all off.
 */
#include "Classes/salon/care/ClippingCloseUp.h"

#include "Classes/frame/GameSharedService.h"
#include "Classes/frame/RXAD.h"
#include "Classes/toolkit/ui/QBBgLayer.h"

namespace {
constexpr int kToolZ = 7;
constexpr int kLastSlot = 4;

GameSharedService& game() {
    return *GameSharedService::getGameInstance();
}
}  // namespace

bool ClippingCloseUp::initCloseUp() {
    if (!QBBaseScene::init()) return false;
    RXAD::showAD(true);

    uiLayer = fittedLayer(QBUtilities::scaleLayerToLeftTop);
    mainLayer = fittedLayer(QBUtilities::scaleLayerToRightbottom);
    spareLayer = fittedLayer(QBUtilities::scaleLayerToRightbottom);
    QBUtilities::addAdvert(uiLayer);

    const int number = game().selectedNailIndex;
    // Numbers 1 to 5 become slots 0 to 4, and anything outside 1 to 4 lands in slot 4: 3 gives 2,
    // while 0 gives 4.
    nailSlot = number >= 1 && number <= kLastSlot ? number - 1 : kLastSlot;
    nail = game().spaToes[nailSlot];
    return nail != nullptr;
}

Scene* ClippingCloseUp::sceneOver(const char* background, Point side) {
    Scene* scene = Scene::create();
    scene->add(QBBgLayer::layerWithFile(background, side));
    scene->add(this);
    // The layers are siblings of this close-up in the scene, not its children.
    for (const auto& layer : {mainLayer, uiLayer, spareLayer}) scene->add(layer);
    return scene;
}

void ClippingCloseUp::enterStage() {
    QBBaseScene::enterStage();
    RXAD::showAD(true);
}

void ClippingCloseUp::showNail(Point position, int z) {
    nail->setPosition(position);
    nail->setRotation(0);
    nail->setScale(1);
    mainLayer->add(nail, z);
}

KWTouchableSprite* ClippingCloseUp::addTool(const char* picture, Point home, Point anchor, float scale) {
    auto* tool = mainLayer->add(KWTouchableSprite::spriteWithFileName(picture), kToolZ);
    tool->setPosition(home);
    tool->setAnchor(anchor);
    tool->setScale(scale);
    tool->setDelegate(this);
    tools.push_back(tool);
    return tool;
}

MenuItem* ClippingCloseUp::addLeaveButton(const char* normal, const char* pressed,
                                          MenuItem::Handler handler) {
    MenuItem* item = MenuItem::create(normal, pressed, std::move(handler));
    uiLayer->add(Menu::create({item}))->setPosition(kDesignSize.at(0.84f, 0.8f));
    return item;
}

void ClippingCloseUp::addGiftButton(float height) {
    MenuItem* gift = addMiniGameButton(uiLayer);
    gift->parent()->setPosition({gift->width() / 2, height * kDesignSize.height});
}

Point ClippingCloseUp::bladePoint(const Node* clipper) {
    // Keeps the clipper's x and goes up by 30 percent of its height: at y 200 with height 100, the
    // cut is at 230.
    return clipper->position() + clipper->size().at(0, 0.3f);
}

bool ClippingCloseUp::isClipped() const {
    return game().nailClipped[nailSlot];
}

void ClippingCloseUp::markClipped() {
    // The flag lives in the shared state, so it outlasts this scene.
    game().nailClipped[nailSlot] = true;
}

void ClippingCloseUp::handNailBack() {
    audio().playEffect("main_button.wav");
    // Tools go dead before the nail is parked.
    for (KWTouchableSprite* tool : tools) {
        tool->setTouchEnabled(false);
        tool->ignoreTouches();
    }
    game().spaToes[nailSlot] = nail;
}
