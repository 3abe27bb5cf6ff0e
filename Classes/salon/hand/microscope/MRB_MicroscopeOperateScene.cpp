// The microscope level's overview.
#include "Classes/salon/hand/microscope/MRB_MicroscopeOperateScene.h"

#include "Classes/frame/GameSharedService.h"
#include "Classes/frame/RXAD.h"
#include "Classes/salon/flow/display/MRB_MicroscopeDisplayScene.h"
#include "Classes/salon/hand/doctor/Clinic.h"
#include "Classes/salon/hand/microscope/MRB_MicroscopeTestScene.h"
#include "Classes/toolkit/ui/QBBgLayer.h"

using namespace clinic;

namespace {

// In art pixels, from the lower left corner of the back of the hand.
constexpr Point kFingertips[] = {{104, 490}, {194, 728}, {312, 789}, {402, 755}, {520, 649}};

constexpr Point kWrist = kDesignSize.at(0.5f, 0) - Point{50, 100} * sizeScale;
constexpr Point kMicroscopeHome = kDesignSize.at(0.7f, 0.2f);
constexpr Point kLightOnMicroscope = Point{93, 20} * sizeScale;
// Counted from the chosen fingertip to the microscope's lower left corner, where it is anchored.
constexpr Point kMicroscopeFromFingertip = Point{-94, 60} * sizeScale;
constexpr int kNextTag = 202;

}  // namespace

// The layers are made in `init` but belong to the scene, beside the overview and not inside it, so
// a new layer has to be added here too or it won't be drawn. If creation fails the result is null.
Scene* MRB_MicroscopeOperateScene::scene() {
    auto* overview = create();
    if (!overview) return nullptr;
    Scene* scene = Scene::create();
    scene->add(overview);
    scene->add(overview->backgroundLayer);
    scene->add(overview->deskLayer, 1);
    scene->add(overview->boyLayer, 1);
    scene->add(overview->toolLayer, 2);
    scene->add(overview->uiLayer, 4);
    return scene;
}

bool MRB_MicroscopeOperateScene::init() {
    if (!QBBaseScene::init()) return false;
    RXAD::showInmobi();
    watchTouches();
    // The visits are cleared once, when the level is set up. Coming back from a fingertip goes
    // through `enterStage`, which leaves them alone.
    GameSharedService::getGameInstance()->fingertipVisited.fill(false);

    backgroundLayer = QBBgLayer::layerWithFile("ui_bgt_4.jpg", QBBgLayer::kFloor);
    deskLayer = fittedLayer(QBUtilities::scaleLayerToMiddleBottom);
    boyLayer = fittedLayer(QBUtilities::scaleLayerToMiddleBottom);
    toolLayer = fittedLayer(QBUtilities::scaleLayerToLeftbottom);
    uiLayer = fittedLayer(QBUtilities::scaleLayerToLeftTop);

    addBanner(uiLayer, 1);
    nextItem = arrowButton(Side::right, {this, &MRB_MicroscopeOperateScene::topMenuCallBack});
    nextItem->setTag(kNextTag);
    uiLayer->add(Menu::create({nextItem}));

    boy = boyLayer->add(Patient::create(), 1);
    addDesk(boyLayer, 3, 0.4f);
    addDesk(deskLayer, 2, 1.4f);
    initToolBar();
    inithand();

    MenuItem* gift = addMiniGameButton(uiLayer);
    gift->parent()->setPosition({gift->width() / 2, 0.75f * kDesignSize.height});
    return true;
}

void MRB_MicroscopeOperateScene::initToolBar() {
    Layer* toolBar = toolLayer->add(Layer::create(), 2);
    toolBar->setY(-0.3f * bannerHeight());
    microscope = addSprite(toolBar, "zl_xzl_xwj_1.png", kMicroscopeHome, 1, {0, 0});
    light = addSprite(microscope, "zl_xzl_xwj_2.png", kLightOnMicroscope, -1, {0.5f, 1});
    light->setOpacity(0);
}

void MRB_MicroscopeOperateScene::inithand() {
    backOfHand = addSprite(boyLayer, "shoubei.png", kWrist, 1, {0.5f, 0});
    // The order of the points is the fingertip's number: the index of a marker is what `examine`
    // stores for the next scene.
    for (const Point& fingertip : kFingertips)
        markers.push_back(addMarker(backOfHand, fingertip * artScale(), 0));
}

void MRB_MicroscopeOperateScene::enterStage() {
    RXAD::showInmobi();
    // The flag tells a return from the microscope from the first entry, when `init` has just set
    // everything up. On a return the same scene is shown again, so what `examine` changed has to
    // be put back by hand.
    if (returning) {
        returning = false;
        // Left set, this would make `touchesBegan` ignore every further tap.
        markerChosen = false;
        microscope->setPosition(kMicroscopeHome);
        light->setOpacity(0);
        showMarkers(true);
        nextItem->setVisible(true);
    }
    QBBaseScene::enterStage();
}

void MRB_MicroscopeOperateScene::touchesBegan(Touches touches) {
    const Point tap = QBUtilities::getLocationByTouchesInNode(touches, backOfHand);
    // `examine` sets `markerChosen`, which ends the loop, so a tap where two markers overlap picks
    // the lower index. The same test drops taps made while the microscope is on its way.
    for (int fingertip = 0; fingertip < std::ssize(markers) && !markerChosen; ++fingertip) {
        if (markers[fingertip]->isVisible() && markers[fingertip]->box().contains(tap)) examine(fingertip);
    }
}

void MRB_MicroscopeOperateScene::examine(int fingertip) {
    markerChosen = true;
    // Stored ahead of the push, as the test scene is created without arguments.
    GameSharedService::getGameInstance()->selectedFingertip = fingertip;
    nextItem->setVisible(false);
    showMarkers(false);
    // Shown again after all were hidden, so that the chosen marker stays as the target while the
    // microscope moves to it.
    markers[fingertip]->setVisible(true);

    light->run(fadeIn(0.1f));
    // The target is worked out in the space of the microscope's parent, because the hand lies in a
    // layer that is fitted to the window differently.
    const Point overFingertip = placeIn(microscope->parent(), markers[fingertip]) + kMicroscopeFromFingertip;
    microscope->run(sequence(moveTo(0.3f, overFingertip), wait(0.5f),
                             call(this, &MRB_MicroscopeOperateScene::toolFangdajinCallback)));
}

void MRB_MicroscopeOperateScene::toolFangdajinCallback() {
    showMarkers(false);
    // Pushing keeps this scene waiting underneath, so the flag is still there for `enterStage`
    // when the test scene is left.
    returning = true;
    stage().push(MRB_MicroscopeTestScene::scene());
}

void MRB_MicroscopeOperateScene::showMarkers(bool visible) {
    for (Sprite* marker : markers) marker->setVisible(visible);
}

void MRB_MicroscopeOperateScene::topMenuCallBack() {
    audio().playEffect("main_button.wav");
    // The level counts as passed as soon as the arrow is pressed, however many fingertips were
    // examined. Flushing writes it out before the scene is replaced.
    settings().setBool("LEVEL_4_PASSED", true);
    settings().flush();
    // The markers are children of the hand in `boyLayer`, which is handed to the display below;
    // left visible, they would go along with it.
    showMarkers(false);
    // The display stops him for good, and he must not be caught in the middle of a blink.
    boy->stopAllAnimation();
    stage().replace(MRB_MicroscopeDisplayScene::scene(nullptr, nullptr, boyLayer),
                    Transition::crossFade(0.3f));
}
