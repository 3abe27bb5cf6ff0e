/*
 * Runs the close-up in which one finger's nail is clipped and its hangnails are pulled off, all
 * driven by the dragging of two tools. Moving the clipper onto the nail arms it, letting go starts
 * a timer that steps through the snip pictures, and the last step puts the short nail on the
 * finger. Moving the tweezers near a hangnail starts an animation that ends by discarding it.
 * Leaving settles whatever is still under way, hands the finger back and then builds a new hand
 * spa scene.
 */
#include "Classes/salon/hand/spa/MRB_BeautyNailScene.h"

#include "Classes/frame/SalonApplication.h"
#include "Classes/salon/care/Discard.h"
#include "Classes/salon/hand/spa/MRB_HandSpaScene.h"
#include "Classes/toolkit/ui/QBBgLayer.h"

namespace {

constexpr Point kClipperHome{80, -48};
constexpr Point kTweezersHome{256, 96};
constexpr int kClipperTag = 200000;

constexpr std::array kSnipPictures{"tool_zjd_2.png", "tool_zjd_3.png", "tool_zjd_4.png"};
constexpr double kSnipSeconds = 0.2;
constexpr std::string_view kSnipTimer = "snip";

/// As a fraction of the width of the hangnail's picture.
constexpr float kTweezersReach = 0.3f;

}  // namespace

Scene* MRB_BeautyNailScene::scene() {
    pictures().purgeUnused();
    MRB_BeautyNailScene* closeUp = create();
    return closeUp ? closeUp->sceneOver("ui_bgt_3.jpg", QBBgLayer::kFloor) : nullptr;
}

bool MRB_BeautyNailScene::init() {
    if (!initCloseUp()) return false;

    addBackdrop("szj_sb_cd_1.png", 960 * sizeScale);
    clipPicture = addBackdrop(kSnipPictures[0], 1080 * sizeScale);
    clipPicture->setVisible(false);

    const Point offset{HandSpaLayout::current().tabletOffsetX, 0};
    // The nail must be in place before the tools are used, because the hangnails are looked up
    // among its children and every distance is measured in its space.
    showNail(Point{203, 736} * sizeScale + nail->size().at(0.5f, -0.42f) + offset, 2);
    leftHangnail = findHangnail(kLeftHangnail);
    rightHangnail = findHangnail(kRightHangnail);

    clipper = addTool("tool_zjd.png", kClipperHome, {0.5f, 0.5f}, 0.84f);
    clipper->setTag(kClipperTag);
    tweezers = addTool("tool_qsp.png", kTweezersHome, {0, 1}, 0.8f);

    nextItem = addLeaveButton("ui_rws_1.png", "ui_rws_2.png", {this, &MRB_BeautyNailScene::OnNextMenuClick});
    addGiftButton(0.8f);
    return true;
}

Sprite* MRB_BeautyNailScene::addBackdrop(std::string_view picture, float top) {
    return addSprite(mainLayer, picture, {HandSpaLayout::current().tabletOffsetX, top}, 1, kTopLeft);
}

MRB_BeautyNailScene::Hangnail MRB_BeautyNailScene::findHangnail(const HangnailKind& kind) const {
    return {nail->childWithTag(kind.pieceTag), nail->childWithTag(kind.underlayTag)};
}

void MRB_BeautyNailScene::didMoveSprite(KWTouchableSprite* tool) {
    if (tool == clipper) {
        armClipperOnNail();
    } else {
        pullWithinReach(rightHangnail, &MRB_BeautyNailScene::removeZaMaoYuo);
        pullWithinReach(leftHangnail, &MRB_BeautyNailScene::removeZaMaoZuo);
    }
}

void MRB_BeautyNailScene::didEndMovingSprite(KWTouchableSprite* tool) {
    if (tool == clipper) {
        releaseClipper();
    } else {
        tweezers->setPosition(kTweezersHome);
    }
}

// --- Clipper ---

void MRB_BeautyNailScene::armClipperOnNail() {
    // Clipper and nail are made transparent rather than removed, because the combined picture
    // stands in for both until finishClipping.
    if (isClipped() || !nailBox().contains(bladePoint(clipper))) return;
    armed = true;
    clipper->setOpacity(0);
    nail->setOpacity(0);
    clipPicture->showFile(kSnipPictures[0]);
    clipPicture->setVisible(true);
}

void MRB_BeautyNailScene::releaseClipper() {
    // Nothing sets armed back to false, so dragging off the nail again does not cancel the
    // clipping. canClip drops at the first release, which keeps a second release from starting
    // another timer.
    if (!armed || !canClip) {
        clipper->setPosition(kClipperHome);
        return;
    }
    canClip = false;
    // Leaving is blocked while the timer runs; finishClipping allows it again.
    nextItem->setEnabled(false);
    every(kSnipSeconds, kSnipTimer, &MRB_BeautyNailScene::updatePicture);
}

void MRB_BeautyNailScene::updatePicture() {
    // With three pictures, calls one to three show pictures 0, 1 and 2 with a sound each, and the
    // fourth ends the clipping.
    if (tick == kSnipPictures.size()) return finishClipping();
    audio().playEffect("nailclip.mp3");
    clipPicture->showFile(kSnipPictures[tick++]);
}

void MRB_BeautyNailScene::finishClipping() {
    stopTimer(kSnipTimer);
    nextItem->setEnabled(true);
    clipPicture->setOpacity(0);
    clipper->setOpacity(255);
    removeLongNail();

    // The finger's own picture stays transparent for good, and the short nail goes with it as a child.
    nail->add(Sprite::create("tool_zjd_9.png"), 1)->setAnchor({0, 0});
    markClipped();
}

// Only brings the clipper home; the long nail has been transparent since armClipperOnNail.
void MRB_BeautyNailScene::removeLongNail() {
    clipper->setVisible(true);
    clipper->setPosition(kClipperHome);
}

// --- Tweezers ---

void MRB_BeautyNailScene::pullWithinReach(Hangnail& hangnail, void (MRB_BeautyNailScene::*whenPulled)()) {
    Node* piece = hangnail.piece;
    if (!piece || hangnail.pulled) return;
    // The tweezers are placed in the main layer and the hangnail in the nail, so the tip is
    // converted before the two are compared.
    const Point tip = mainLayer->toNode(nail, tweezers->position());
    // A piece 40 wide is caught when the tip is less than 12 from its position.
    if (glm::distance(piece->position(), tip) >= kTweezersReach * piece->width()) return;

    // Set before the animation starts, so that further moves of the tweezers do not start it
    // again.
    hangnail.pulled = true;
    // The callback comes after 0.3 + 0.4 = 0.7 seconds and discards the underlay too, before its
    // one-second fade is through.
    piece->run(sequence(jumpTo(0.3f, tip + Point{2, -2}, 15, 1), fadeOut(0.4f), call(this, whenPulled)));
    hangnail.underlay->run(fadeOut(1.0f));
}

// Can run twice for one hangnail, at the end of its animation and again on leaving, because pulled
// stays true. Discarding must therefore cope with a piece that has already gone.
void MRB_BeautyNailScene::removeHangnail(Hangnail& hangnail) {
    discard(hangnail.piece);
    discard(hangnail.underlay);
    tweezers->setPosition(kTweezersHome);
}

void MRB_BeautyNailScene::OnNextMenuClick() {
    // The finger's actions end when it changes scene, which would leave a hangnail hanging in mid-air.
    for (Hangnail* hangnail : {&leftHangnail, &rightHangnail}) {
        if (hangnail->pulled) removeHangnail(*hangnail);
    }
    if (!isClipped()) nail->setOpacity(255);  // another finger may be holding the clipper on it
    handNailBack();
    stage().replace(MRB_HandSpaScene::scene());
}
