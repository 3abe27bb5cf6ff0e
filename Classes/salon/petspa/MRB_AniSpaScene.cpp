// The pet spa's screen: its layers and buttons, and the ways out to a claw's close-up and to the display.
#include "Classes/salon/petspa/MRB_AniSpaScene.h"

#include "Classes/frame/RXAD.h"
#include "Classes/salon/flow/display/MRB_DisplayScene.h"
#include "Classes/salon/petspa/MRB_BeautyAniNailScene.h"
#include "Classes/toolkit/ui/QBBgLayer.h"

namespace {
/// The buttons hang this far below the top edge, clear of the banner.
constexpr float kButtonMargin = 140 * sizeScale;
/// A tap counts up to this fraction of a toe's width to either side of its outer edge.
constexpr float kTapReach = 0.7f;
}  // namespace

// init fills the four layers, so they can be read only after the null check. They are added from
// back to front: the tools lie over the paw, and the buttons over both.
Scene* MRB_AniSpaScene::scene() {
    Scene* scene = Scene::create();
    // The tub goes with the buttons along the top.
    scene->add(QBBgLayer::layerWithFile("ui_bgt_6.jpg", QBBgLayer::kCeiling));
    MRB_AniSpaScene* spa = scene->add(create());
    if (!spa) return nullptr;
    for (const auto& layer : {spa->spareLayer, spa->bodyLayer, spa->toolLayer, spa->leftTopLayer}) {
        scene->add(layer);
    }
    return scene;
}

// The order matters: the layers come first because the rest is added to them, the mud is painted
// from the sprites that initBody makes, and showStep switches the buttons that initButtons adds.
bool MRB_AniSpaScene::init() {
    if (!QBBaseScene::init()) return false;
    RXAD::showInmobi();
    // The play state outlives this scene, so a return from a close-up resumes at the claw choice,
    // not at the burrs.
    step = game().aniSpaStep;

    initLayers();
    initBody();
    initRenderTextureLayer();
    initBurrs();
    initToes();
    initPrompt();
    initButtons();
    showStep();
    return true;
}

void MRB_AniSpaScene::enterStage() {
    QBBaseScene::enterStage();
    RXAD::showInmobi();
}

void MRB_AniSpaScene::initLayers() {
    for (Ref<Layer>* layer : {&bodyLayer, &toolLayer, &spareLayer}) {
        *layer = fittedLayer(QBUtilities::scaleLayerToMiddleBottom);
    }
    leftTopLayer = fittedLayer(QBUtilities::scaleLayerToLeftTop);
    QBUtilities::addAdvert(leftTopLayer);

    toolCaption = leftTopLayer->add(StepIcon::create("tsb_dws_1.png", 0.7f), 2);
    toolCaption->setPosition(place({0.9f, 0.7f}));
}

void MRB_AniSpaScene::initButtons() {
    doneItem =
        addButton(leftTopLayer, "ui_next1.png", "ui_next2.png", {this, &MRB_AniSpaScene::selectDoneCallback});
    leftArrowItem =
        MenuItem::create("ui_left_1.png", "ui_left_2.png", {this, &MRB_AniSpaScene::selectUpStepCallback});
    rightArrowItem = MenuItem::create("ui_right_1.png", "ui_right_2.png",
                                      {this, &MRB_AniSpaScene::selectNextStepCallback});
    leftTopLayer->add(Menu::create({leftArrowItem, rightArrowItem}), 4);

    const float y = kDesignSize.height - kButtonMargin - doneItem->height() / 2;
    leftArrowItem->setPosition({0.14f * kDesignSize.width, y});
    rightArrowItem->setPosition({0.86f * kDesignSize.width, y});
    // Both can share one place because showStep shows only one of them at a time.
    doneItem->setPosition(rightArrowItem->position());

    MenuItem* miniGameItem = addMiniGameButton(leftTopLayer);
    miniGameItem->parent()->setPosition({0.7f * miniGameItem->width(), 0.65f * kDesignSize.height});
}

void MRB_AniSpaScene::touchesBegan(Touches touches) {
    if (step != kClawChoice) return;
    // Counting down lets the toe further right win where two targets overlap.
    for (int number = static_cast<int>(pawToes.size()); number >= 1; --number) {
        const ToeSprite* toe = pawToes[number - 1];
        // This is in the toe's own coordinates, where 0 is the left edge, or the right one on
        // screen if the toe is mirrored. A toe 100 wide takes taps from -70 to 70.
        const Rect target{-kTapReach * toe->width(), 0, 2 * kTapReach * toe->width(), toe->height()};
        if (!target.contains(QBUtilities::getLocationByTouchesInNode(touches, toe))) continue;

        // Counts from 1, and must be set before the close-up is built, which finds its toe by it.
        game().selectedNailIndex = number;
        changePrompt();
        stage().replace(MRB_BeautyAniNailScene::scene());
        return;
    }
}

void MRB_AniSpaScene::selectDoneCallback() {
    audio().playEffect("sub_button.wav");
    // The prompts lie on bodyLayer, so they must be gone before it is handed to the display.
    changePrompt();
    settings().setBool("LEVEL_5_PASSED", true);
    settings().flush();
    game().lastPassedLevel = 5;
    stage().replace(MRB_DisplayScene::scene(bodyLayer, nullptr, nullptr));
}
