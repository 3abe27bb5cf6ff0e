// The hand spa's screen: its layers, arm and buttons, the turn from care to finger choice, and the ways out.
#include "Classes/salon/hand/spa/MRB_HandSpaScene.h"

#include "Classes/frame/RXAD.h"
#include "Classes/frame/SalonApplication.h"
#include "Classes/salon/flow/display/MRB_DisplayScene.h"
#include "Classes/salon/hand/spa/MRB_BeautyNailScene.h"
#include "Classes/toolkit/ui/QBBgLayer.h"

namespace {
/// The buttons hang this far below the top edge, clear of the banner.
constexpr float kButtonMargin = 140 * sizeScale;
}  // namespace

Scene* MRB_HandSpaScene::scene() {
    Scene* scene = Scene::create();
    // The towel goes with the hand, in the lower right corner.
    scene->add(QBBgLayer::layerWithFile("ui_bgt_2.jpg", QBBgLayer::kRightFloor));
    MRB_HandSpaScene* spa = scene->add(create());
    if (!spa) return nullptr;
    // The layers are added to the scene beside the spa, not inside it, from back to front: prompts
    // cover the hand, tools cover the prompts, and the buttons lie above them all.
    for (const auto& layer :
         {spa->handLayer, spa->promptLayer, spa->toolLayer, spa->menuLayer, spa->cornerLayer}) {
        scene->add(layer);
    }
    return scene;
}

bool MRB_HandSpaScene::init() {
    if (!QBBaseScene::init()) return false;
    RXAD::showInmobi();
    // The phase outlives this scene in the shared service, so a return from a close-up opens
    // straight in the finger choice instead of starting the care again.
    phase = static_cast<Phase>(GameSharedService::getGameInstance()->handSpaPhase);

    // Layers come first, because the arm and the buttons are added to them.
    initLayers();
    initArm();
    initButtons();
    initFingers();
    // The care starts without a next button; judgeIsShowNext brings it up. The finger choice needs
    // no dirt, tools or canvas, so the creamed arm is left without the copy of the plain arm that
    // covers it during the care.
    if (phase == kCare) {
        nextItem->setVisible(false);
        initDirtAndFoam();
        initTool1();
        initRenderTextureLayer();
    } else {
        nextLocked = false;
        watchTouches();
    }
    return true;
}

void MRB_HandSpaScene::enterStage() {
    QBBaseScene::enterStage();
    RXAD::showInmobi();
}

void MRB_HandSpaScene::initLayers() {
    handLayer = fittedLayer(QBUtilities::scaleLayerToRightbottom);
    promptLayer = fittedLayer(QBUtilities::scaleLayerToRightbottom);
    toolLayer = fittedLayer(QBUtilities::scaleLayerToRightbottom);
    menuLayer = fittedLayer(QBUtilities::scaleLayerToLeftTop);
    cornerLayer = fittedLayer(QBUtilities::scaleLayerToLeftTop);
    QBUtilities::addAdvert(cornerLayer);

    stepIcon = menuLayer->add(StepIcon::create("tsb_spa_1.png", 0.9f), 2);
    stepIcon->setPosition(place({0.9f, 0.64f}));
}

void MRB_HandSpaScene::initArm() {
    const Point corner{layout.tabletOffsetX, 0};
    armSprite = addSprite(handLayer, "body_body_1.png", corner, kArmZ, kBottomLeft);
    addSprite(handLayer, "body_body_4.png", corner, kSleeveZ, kBottomLeft);
    creamedArm = addSprite(handLayer, "tool_hss_3.png", {corner.x, 960 * sizeScale}, kCreamedArmZ, kTopLeft);
}

void MRB_HandSpaScene::initButtons() {
    // Puts a button's top edge at the margin: one 80 high has its centre 40 below that line.
    auto heightOf = [](const Node* button) {
        return kDesignSize.height - kButtonMargin - button->height() / 2;
    };

    // A clean hand cannot be made dirty again, so the back arrow never shows.
    MenuItem* backItem = MenuItem::create("ui_left_1.png", "ui_left_2.png", {});
    backItem->setPosition(place({0.07f, 0.8f}));
    backItem->setScale(0.9f);
    backItem->setVisible(false);

    nextItem = MenuItem::create("ui_right_1.png", "ui_right_2.png",
                                {this, &MRB_HandSpaScene::selectNextStepCallback});
    nextItem->setPosition({0.93f * kDesignSize.width, heightOf(nextItem)});
    nextItem->setScale(0.9f);
    menuLayer->add(Menu::create({backItem, nextItem}), 6);

    MenuItem* giftItem = addMiniGameButton(cornerLayer);
    // Moves the parent that holds the gift button, not the button itself.
    giftItem->parent()->setPosition({giftItem->width() / 2, heightOf(giftItem)});
}

Sprite* MRB_HandSpaScene::addBlinkingMark(Point fraction) {
    Sprite* mark = addSprite(handLayer, "tool_tips.png", place(fraction), kHintZ);
    mark->setOpacity(0);
    // One blink takes 0.1 + 0.2 + 0.2 = 0.5 seconds. The mark starts transparent so that the first
    // fade-in has something to do.
    mark->run(forever(sequence(wait(0.1f), fadeIn(0.2f), fadeOut(0.2f))));
    return mark;
}

// Turns the care into the finger choice once every finger has its nail done. The flags are cleared
// on the way, so a later call stops at the first check instead of repeating the change.
void MRB_HandSpaScene::judgeIsShowNext() {
    if (!std::ranges::all_of(fingers, [](const ToeSprite* finger) { return finger->nailDone; })) return;

    nextItem->setVisible(true);
    nextLocked = false;
    putSecondToolsAway();

    // The prompts come back over all five fingers, and now ask for a tap.
    removePrompt();
    for (ToeSprite* finger : fingers) finger->nailDone = false;
    showPrompt();
    for (Sprite* prompt : fingerPrompts) prompt->setTexture("ui_tap_1.png");

    watchTouches();
    phase = kFingerChoice;
    GameSharedService::getGameInstance()->handSpaPhase = phase;
}

void MRB_HandSpaScene::touchesBegan(Touches touches) {
    if (phase != kFingerChoice) return;
    for (int index = 0; index < std::ssize(fingers); ++index) {
        ToeSprite* finger = fingers[index];
        // The touch is converted into each finger's own space, where its content rectangle lies.
        // The first finger that contains it wins.
        if (!finger->contentRect().contains(QBUtilities::getLocationByTouchesInNode(touches, finger)))
            continue;

        // Keeps the next button from starting a second change of scene.
        nextItem->setEnabled(false);
        // The shared number counts from 1, so the finger at index 0 is stored as 1.
        GameSharedService::getGameInstance()->selectedNailIndex = index + 1;
        removePrompt();
        // The same finger goes on to the close-up, so its fades are settled before the scene
        // changes.
        finishPolishFades();
        stage().replace(MRB_BeautyNailScene::scene());
        return;
    }
}

void MRB_HandSpaScene::selectNextStepCallback() {
    audio().playEffect("main_button.wav");
    // A press while locked only plays the sound and unlocks; the next press leaves. Both init, for
    // the finger choice, and judgeIsShowNext clear the lock beforehand, so there the first press
    // leaves.
    if (std::exchange(nextLocked, false)) return;

    settings().setBool("LEVEL_1_PASSED", true);
    settings().flush();
    GameSharedService::getGameInstance()->lastPassedLevel = 1;
    finishPolishFades();
    stage().replace(MRB_DisplayScene::scene(handLayer, nullptr, nullptr));
}
