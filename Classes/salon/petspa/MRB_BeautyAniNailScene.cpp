/*
 * Runs the close-up in which one claw is clipped. While the dragged clipper's tip is inside the
 * nail's box, a faint second clipper appears around the claw. Letting go there swaps the pictures
 * of toe and claw for clipped ones, plays the snip on that second clipper and throws the cut tip
 * off the screen, after which the dragged clipper reappears at its home. The clipped mark keeps
 * this from happening twice. On the way out the toe is handed back before the pet spa is built
 * again.
 */
#include "Classes/salon/petspa/MRB_BeautyAniNailScene.h"

#include "Classes/salon/petspa/ClawArt.h"
#include "Classes/salon/petspa/MRB_AniSpaScene.h"
#include "Classes/toolkit/ui/QBBgLayer.h"

namespace {

constexpr auto kClipperPicture = "spa_tool_zjj_1.png";
constexpr auto kBladePicture = "spa_tool_zjj_2.png";
// Both halves are anchored on their rivet.
constexpr Point kClipperAnchor{0.495f, 0.7638f};
constexpr Point kBladeAnchor{0.495f, 0.792f};
constexpr float kClipperScale = 0.84f;
constexpr Point kClipperHome = kDesignSize.at(0.8f, 0.15f);

constexpr float kPreviewRotation = -100;
constexpr int kPreviewOpacity = 125;
constexpr float kSnipSeconds = 0.3f;
constexpr float kSnipDegrees = 9;
/// The clipper comes from the right, and cuts a little before it is over the claw.
constexpr float kCutBoxWidening = 1.2f;

/// The clipper itself lies at 7.
enum Z { kBodyZ = 1, kPreviewBladeZ, kToeZ, kPreviewZ = 5, kBladeZ, kCutPieceZ = 11 };

// Every kind outside 0 to 2 is a dog: 1 gives "lion", while 3 and -1 both give "dog".
const char* petName(int petKind) {
    constexpr std::array kNames{"cat", "lion", "bear"};
    return petKind >= 0 && petKind < std::ssize(kNames) ? kNames[petKind] : "dog";
}

}  // namespace

Scene* MRB_BeautyAniNailScene::scene() {
    pictures().purgeUnused();
    MRB_BeautyAniNailScene* closeUp = create();
    return closeUp ? closeUp->sceneOver("ui_bgt_6.jpg", QBBgLayer::kCeiling) : nullptr;
}

bool MRB_BeautyAniNailScene::init() {
    if (!initCloseUp()) return false;
    initToe();
    initClipper();
    addLeaveButton("ui_done_1.png", "ui_done_2.png", {this, &MRB_BeautyAniNailScene::OnNextMenuClick});
    addGiftButton(0.65f);
    return true;
}

void MRB_BeautyAniNailScene::initToe() {
    const int petKind = GameSharedService::getGameInstance()->petKind;
    for (int backToFront : {2, 1}) {
        addSprite(mainLayer, fmt::format("espa_body_{}_{}.png", petName(petKind), backToFront),
                  Point{130, 254} * sizeScale, kBodyZ, kTopLeft);
    }

    toeKind = pawToes(petKind)[nailSlot];
    // Turns the top left corner into the nail's middle: y grows upwards, so a nail 100 by 200 is
    // moved by 50 and -100.
    showNail(Point{202, 655} * sizeScale + nail->size().at(0.5f, -0.5f), kToeZ);
    cutPiece = addSprite(mainLayer, clawPicture(toeKind, ClawArt::tip), nail->position(), kCutPieceZ);
    cutPiece->setVisible(false);
    Sprite* tipBack =
        addSprite(cutPiece, clawPicture(toeKind, ClawArt::tipBack), cutPiece->size().center(), -1);
    if (!toeKind.pose.mirrored) return;
    for (Sprite* part : std::array<Sprite*, 3>{nail, cutPiece, tipBack}) part->setScaleX(-1);
}

void MRB_BeautyAniNailScene::initClipper() {
    clipperTool = addTool(kClipperPicture, kClipperHome, kClipperAnchor, kClipperScale);
    clipperBlade = addSprite(mainLayer, kBladePicture, kClipperHome, kBladeZ, kBladeAnchor);

    const Point besideClaw = kDesignSize.at(0.65f, 0.38f) + Point{0, 30 * sizeScale};
    previewClipper = addSprite(mainLayer, kClipperPicture, besideClaw, kPreviewZ, kClipperAnchor);
    previewClipper->setScale(kClipperScale);
    // The toe at 3 lies between this blade at 2 and the other half at 5, so the clipper seems to
    // reach around the claw.
    previewBlade = addSprite(mainLayer, kBladePicture, besideClaw, kPreviewBladeZ, kBladeAnchor);
    for (Sprite* half : {previewClipper, previewBlade}) half->setRotation(kPreviewRotation);
    setPreviewOpacity(0);
}

void MRB_BeautyAniNailScene::setClipperOpacity(int opacity) {
    clipperTool->setOpacity(opacity);
    clipperBlade->setOpacity(opacity);
}

void MRB_BeautyAniNailScene::setPreviewOpacity(int opacity) {
    previewClipper->setOpacity(opacity);
    previewBlade->setOpacity(opacity);
}

void MRB_BeautyAniNailScene::sendClipperHome() {
    clipperTool->setPosition(kClipperHome);
    clipperBlade->setPosition(kClipperHome);
}

void MRB_BeautyAniNailScene::didMoveSprite(KWTouchableSprite*) {
    // Only the clipper half takes touches, so its blade has to be moved along by hand.
    clipperBlade->setPosition(clipperTool->position());
    setPreviewOpacity(!isClipped() && nailBox().contains(bladePoint(clipperTool)) ? kPreviewOpacity : 0);
}

void MRB_BeautyAniNailScene::didEndMovingSprite(KWTouchableSprite*) {
    Rect cutBox = nailBox();
    // The left edge stays and only the right one moves: a box from 50 to 150 now ends at 170. The
    // preview is tested against the unwidened box, so wherever it shows, letting go cuts.
    cutBox.width *= kCutBoxWidening;
    !isClipped() && cutBox.contains(bladePoint(clipperTool)) ? cut() : sendClipperHome();
}

void MRB_BeautyAniNailScene::cut() {
    nail->setTexture(clawPicture(toeKind, ClawArt::clippedToe));
    // Finds the claw by the tag that the pet spa's makeToe gave it. The toe itself is changed, so
    // it is still clipped when the spa shows it again.
    nail->childWithTag<Sprite>(kToeNailLayerTag)->setTexture(clawPicture(toeKind, ClawArt::clippedClaw));
    markClipped();

    setClipperOpacity(0);
    setPreviewOpacity(255);
    // The halves turn from -100 to -91 and -109 degrees. Both take equally long, so one callback
    // ends the snip for the two. They need no turning back, as the preview stays hidden once the
    // nail is clipped.
    previewClipper->run(sequence(rotateTo(kSnipSeconds, kPreviewRotation + kSnipDegrees),
                                 call(this, &MRB_BeautyAniNailScene::updatePicture)));
    previewBlade->run(rotateTo(kSnipSeconds, kPreviewRotation - kSnipDegrees));
    throwCutPiece();
}

void MRB_BeautyAniNailScene::throwCutPiece() {
    constexpr float kFallSeconds = 1.5f;
    const float sideways = chance::next48() % 2 ? -60 : 60;
    const Point landing{cutPiece->x() + sideways, -1.3f * kDesignSize.height};
    cutPiece->setVisible(true);
    // The tip lands far below the screen, then fades and is removed after 1.9 seconds in all, so
    // cutPiece must not be used once it has been thrown.
    cutPiece->run(
        sequence(together(jumpTo(kFallSeconds, landing, 60 * sizeScale, 1), rotateBy(kFallSeconds, -180)),
                 fadeOut(0.4f), removeSelf()));
}

void MRB_BeautyAniNailScene::updatePicture() {
    sendClipperHome();
    setClipperOpacity(255);
    setPreviewOpacity(0);
}

void MRB_BeautyAniNailScene::OnNextMenuClick() {
    handNailBack();
    stage().replace(MRB_AniSpaScene::scene());
}
