// The hand spa's fourth step: the tube squeezes a blob of cream onto the hand, and the child rubs it in with
// her finger. Rubbing erases a copy of the plain arm, which lets the creamed arm under it show through.
#include "Classes/salon/care/Discard.h"
#include "Classes/salon/hand/spa/MRB_HandSpaScene.h"

namespace {

// Fractions of the design size.
constexpr Point kMark{0.5f, 0.32f};
constexpr Point kSqueezingTube{0.5f, 0.45f};
constexpr Point kBlob{0.5f, 0.3f};
constexpr Point kSwipeStart{0.55f, 0.2f};
constexpr Point kSwipeTop{0.6f, 0.4f};
constexpr Point kSwipeBottom{0.55f, 0.13f};

// Each rub uses up some of the blob's opacity, which makes 26 rubs in all.
constexpr int kCreamPerRub = 5;
constexpr int kCreamUsedUp = 125;

}  // namespace

// The arm and the brush are both drawn in the hand layer's own space, so they line up however it is fitted.
void MRB_HandSpaScene::initRenderTextureLayer() {
    armCanvas = handLayer->add(RenderTexture::create(kDesignSize), kCanvasZ);
    armCanvas->setPosition(kDesignSize.center());
    armCanvas->paint({armSprite});

    creamBrush = Sprite::create("mouth1.png");
    creamBrush->setBlend(kBlendErase);
}

void MRB_HandSpaScene::showHandCreamPrompt() {
    creamPrompt = addBlinkingMark(kMark);
    creamPending = true;
}

void MRB_HandSpaScene::dropCreamOnMark() {
    if (!creamPending) return;
    const Rect dropArea{0, 0, 1.5f * creamPrompt->width(), 1.5f * creamPrompt->height()};
    if (!dropArea.contains(tipIn(creamPrompt, creamTool))) return;

    creamPending = false;
    creamPrompt->stopActions();
    creamPrompt->setVisible(false);
    creamTool->setTouchEnabled(false);
    creamTool->run(sequence(moveTo(kSlideSeconds, place(kSqueezingTube)),
                            call(this, &MRB_HandSpaScene::beginHandScreamAnimation)));
}

void MRB_HandSpaScene::beginHandScreamAnimation() {
    creamTool->setRotation(180);
    disappearIconPicture(creamTool);
    squeezeCream(1.0f);
}

// A quicker squeeze, with the tube upright, during which she can already rub. No step uses it at present.
void MRB_HandSpaScene::beginHandScreamAnimation1() {
    squeezeCream(0.5f);
    watchTouches();
}

void MRB_HandSpaScene::squeezeCream(float seconds) {
    creamTool->setTouchEnabled(true);
    creamBlob = addSprite(handLayer, "tool_hss_2.png", place(kBlob), kFoamZ);
    creamBlob->setScale(0);
    creamBlob->setRotation(90);
    creamBlob->run(sequence(scaleTo(seconds, 1), call(this, &MRB_HandSpaScene::showPaintPrompt)));
}

void MRB_HandSpaScene::showPaintPrompt() {
    creamTool->setRotation(0);
    creamTool->run(goHome(creamTool));
    watchTouches();
    creamedArm->run(fadeIn(0.1f));

    swipeHint = addSprite(handLayer, "signal.png", place(kSwipeStart), kFingerZ);
    every(1.0, "swipeHint", &MRB_HandSpaScene::updatePicture);
}

void MRB_HandSpaScene::updatePicture() {
    if (swipeHint)
        swipeHint->run(sequence(moveTo(0.7f, place(kSwipeTop)), moveTo(0.2f, place(kSwipeBottom))));
}

void MRB_HandSpaScene::touchesMoved(Touches touches) {
    if (phase != kCare) return;
    discard(swipeHint);

    if (creamBlob->opacity() > kCreamUsedUp) {
        creamBrush->setPosition(QBUtilities::getLocationByTouchesInNode(touches, handLayer));
        armCanvas->paint({creamBrush});
        creamBlob->setOpacity(creamBlob->opacity() - kCreamPerRub);
        creamBlob->setScale(creamBlob->scale() - 0.01f);
        return;
    }
    creamBlob->run(sequence(together(scaleTo(0.2f, 0), fadeTo(0.2f, 0)),
                            call(this, &MRB_HandSpaScene::judgeIsShowPolish)));
    armCanvas->clear();  // wherever she rubbed, all of the hand gets its cream
    ignoreTouches();
}
