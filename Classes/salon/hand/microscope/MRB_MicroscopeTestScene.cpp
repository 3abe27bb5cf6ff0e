// The view through the microscope: the lens, the panning of the skin, and each fingertip's memory.
#include "Classes/salon/hand/microscope/MRB_MicroscopeTestScene.h"

#include "Classes/frame/GameSharedService.h"
#include "Classes/frame/RXAD.h"

using namespace clinic;

namespace {

constexpr float kPanPerFrame = 6 * sizeScale;
constexpr float kPanMargin = 5 * sizeScale;
constexpr float kLensReach = 221 * sizeScale;

}  // namespace

// The view's own layers are added as its siblings, so the skin (1) draws below the view (3) and
// the controls (4) above it. They exist by then because init makes them.
Scene* MRB_MicroscopeTestScene::scene() {
    auto* view = create();
    if (!view) return nullptr;
    Scene* scene = Scene::create();
    scene->add(view, 3);
    scene->add(view->skinLayer, 1);
    scene->add(view->uiLayer, 4);
    return scene;
}

// The chosen fingertip is read once here, so it must be set before the scene is created.
// createDirty needs both that index and the skin, and the pan timer dereferences the joystick, so
// it starts after addControls.
bool MRB_MicroscopeTestScene::init() {
    if (!QBBaseScene::init()) return false;
    RXAD::showAD(true);
    RXAD::logFlurryEvent("MRB_MicroscopeTestScene");
    fingertip = GameSharedService::getGameInstance()->selectedFingertip;

    skinLayer = fittedLayer(QBUtilities::scaleLayerToMiddleBottom);
    skin = addSprite(skinLayer, "ui_bgt_5.jpg", kDesignSize.center(), 1);
    lensBack = addSprite(skinLayer, "fangdajing2.png", kDesignSize.center(), 5, {0.5f, 0.535f});
    lens = addSprite(skinLayer, "fangdajing1.png", kDesignSize.center(), 10);
    createToolsBar();
    createDirty();
    addControls();
    every(kFrameSeconds, "pan", &MRB_MicroscopeTestScene::updateFingerPosition);
    return true;
}

void MRB_MicroscopeTestScene::addControls() {
    uiLayer = fittedLayer(QBUtilities::scaleLayerToMiddleTop);
    addBanner(uiLayer, 30);
    const float underBanner = kDesignSize.height - bannerHeight();

    joystick = uiLayer->add(Joystick::create(), 6);
    joystick->setPosition(Point{kDesignSize.width, underBanner} - joystick->size().at(0.6f, 0.6f));

    backItem = arrowButton(Side::left, {this, &MRB_MicroscopeTestScene::onClickBack});
    uiLayer->add(Menu::create({backItem}), 6);

    hint = uiLayer->add(HelpCard::create("tsb_xwj_1.png"));
    hint->setPosition({hint->width() / 2, underBanner - hint->height() / 2});

    MenuItem* gift = addMiniGameButton(uiLayer);
    gift->parent()->setPosition({gift->width() / 2, 0.6f * kDesignSize.height});
}

void MRB_MicroscopeTestScene::enterStage() {
    QBBaseScene::enterStage();
    RXAD::showAD(true);
}

void MRB_MicroscopeTestScene::createDirty() {
    allItems = scatterDirt(skin);
    const GameSharedService* shared = GameSharedService::getGameInstance();
    // Dirt is matched to its saved flag by index alone, so scatterDirt has to give the same number
    // of items in the same order on each visit.
    if (isRemembered() && shared->fingertipVisited[fingertip]) {
        for (std::size_t index = 0; index < allItems.size(); ++index) {
            allItems[index].cleaned = shared->fingertipCleaned[fingertip][index];
            allItems[index].sprite->setVisible(!allItems[index].cleaned);
        }
    }
    // Saving at once marks a first visit and gives it a full list of flags, so a later restore
    // finds one for each item.
    rememberProgress();
}

// A fingertip outside the array, such as -1, still gets its dirt, but nothing is restored or saved
// for it.
bool MRB_MicroscopeTestScene::isRemembered() const {
    return fingertip >= 0 && fingertip < std::ssize(GameSharedService::getGameInstance()->fingertipVisited);
}

void MRB_MicroscopeTestScene::rememberProgress() const {
    if (!isRemembered()) return;
    GameSharedService* shared = GameSharedService::getGameInstance();
    shared->fingertipVisited[fingertip] = true;
    shared->fingertipCleaned[fingertip].clear();
    for (const DirtItem& item : allItems) shared->fingertipCleaned[fingertip].push_back(item.cleaned);
}

// The skin moves against the knob, so that the view travels with it.
void MRB_MicroscopeTestScene::updateFingerPosition() {
    skin->setPosition(withinPanRange(skin->position() - joystick->direction() * kPanPerFrame));
}

void MRB_MicroscopeTestScene::updateJingZiPosition() {
    lens->setPosition(withinPanRange(lens->position() + joystick->direction() * kPanPerFrame));
    // The back follows the already clamped lens, so the two cannot drift apart at the limits.
    lensBack->setPosition(lens->position());
}

// Any further, and the skin's edge would come into view.
Point MRB_MicroscopeTestScene::withinPanRange(Point place) const {
    const float width = skin->width();
    const Point inset = QBUtilities::isIpadShow() ? windowSize().center() - kDesignSize.at(1, 1) : Point{};
    // Both limits scale with the skin's width, even the vertical one. With a width of 600 and a
    // sizeScale of 1, lowest is (203, 185), and the highest x is the design width less 203.
    const Point lowest = Point{0.33f, 0.3f} * width + kPanMargin;
    const Point highest{kDesignSize.width - lowest.x, kDesignSize.height - (0.18f * width + bannerHeight())};
    // glm::clamp needs each lower limit to be no greater than its upper one, so a wider skin
    // picture narrows the range and must not invert it.
    return glm::clamp(place, lowest + inset, highest - inset);
}

// An item counts as under the lens as soon as its nearest corner is.
bool MRB_MicroscopeTestScene::checkDirtyInJintou(const Sprite* item) const {
    // Taking absolute values folds the four quadrants into one, so subtracting half the item's
    // size leads to its nearest corner. An item of 40 by 20 at (200, 100) from the middle gives
    // (180, 90), about 201 away. That is within 221, though its centre, at about 224, is not.
    const Point fromMiddle = glm::abs(placeIn(lens, item) - lens->size().center());
    const float distance = glm::length(fromMiddle - item->size().center());
    logLine("++++++  distance ===  {:f}", distance);
    return distance <= kLensReach;
}

void MRB_MicroscopeTestScene::onClickBack() {
    if (leaving) return;
    // Set before anything else, so that a second tap cannot pop another scene.
    leaving = true;
    audio().playEffect("main_button.wav");
    rememberProgress();
    stage().pop();
}
