// The hand spa's five fingernails, with their old polish, their hangnails and the prompts that point at them.
#include "Classes/frame/SalonApplication.h"
#include "Classes/salon/care/Discard.h"
#include "Classes/salon/care/GetRandom.h"
#include "Classes/salon/hand/spa/MRB_HandSpaScene.h"

namespace {

struct FingerLook {
    Point corner;  ///< the top left one before it is turned, in art pixels
    float rotation;
    const char* polish;
};

constexpr PerNail<FingerLook> kFingers{{
    {{85, 522}, -30, "tool_cl_1.png"},
    {{192, 758}, -6, "tool_cl_2.png"},
    {{303, 822}, 0, "tool_cl_3.png"},
    {{411, 773}, 8, "tool_cl_4.png"},
    {{474, 654}, 8, "tool_cl_5.png"},
}};

/// A nail's pictures are drawn for the close-up.
constexpr float kFingerScale = 0.1667f;
constexpr int kPolishZ = 4;
constexpr int kUnderlayZ = 6;
constexpr int kPieceZ = 7;

void addHangnail(ToeSprite* finger, const HangnailKind& kind, Point position) {
    for (Sprite* part : {finger->add(Sprite::create(kind.piece), kPieceZ, kind.pieceTag),
                         finger->add(Sprite::create(kind.underlay), kUnderlayZ, kind.underlayTag)}) {
        part->setAnchor(kind.anchor);
        part->setPosition(position);
    }
}

/// How far up the finger's picture the right hangnail sits, which is a little below its bottom edge.
float rightHangnailY(float fingerHeight, int index, float jitter) {
    const bool outerFinger = index == 0 || index == 4;
    if (QBUtilities::isIpadShow()) return -0.07f * fingerHeight + jitter;
    if (outerFinger) return -0.05f * fingerHeight + jitter;
    if (QBUtilities::isShowHighRetinaImages()) return -0.04f * fingerHeight + jitter;
    return -0.05f * fingerHeight - jitter;
}

}  // namespace

void MRB_HandSpaScene::initFingers() {
    const Size picture = pictureSize("tool_zjd_1.png");
    const Point cornerToCenter = glm::trunc(picture.at(1, -1)) * 0.5f * kFingerScale;

    auto& parked = GameSharedService::getGameInstance()->spaToes;
    for (int index = 0; index < std::ssize(fingers); ++index) {
        if (!parked[index]) parked[index] = makeFinger(index);
        ToeSprite* finger = handLayer->add(parked[index], kFingerZ);
        finger->setScale(kFingerScale);
        finger->setRotation(kFingers[index].rotation);
        finger->setPosition(kFingers[index].corner * sizeScale + cornerToCenter +
                            Point{layout.tabletOffsetX, 0});
        fingers[index] = finger;
    }
}

ToeSprite* MRB_HandSpaScene::makeFinger(int index) {
    ToeSprite* finger = ToeSprite::spriteWithFileName("tool_zjd_1.png");
    polishSprites[index] =
        finger->add(Sprite::create(kFingers[index].polish), kPolishZ, kToePaintTagBase + index);
    polishSprites[index]->setPosition(finger->size().center());
    addRoan(finger, index);
    return finger;
}

// Of four fingers, one has no hangnail, two have one on the left and one has one on the right.
void MRB_HandSpaScene::addRoan(ToeSprite* finger, int index) {
    const bool fine = QBUtilities::shouldShowHighRetinaImages();
    const float inwards = fine ? getRandom(4, 6) : getRandom(2, 5);
    const float jitter = fine ? getRandom(-4, 5) : getRandom(-2, 3);
    const auto [width, height] = finger->size();

    const long luck = chance::next48() % 4;
    if (luck == 1 || luck == 2) {
        addHangnail(finger, kLeftHangnail, {0.3f * width + inwards, -0.05f * height + jitter});
    } else if (luck == 3) {
        addHangnail(finger, kRightHangnail, {0.66f * width - inwards, rightHangnailY(height, index, jitter)});
    }
}

// Blinks a prompt over each nail that is still to do, and then again and again for as long as the scene
// lives.
void MRB_HandSpaScene::showPrompt() {
    for (int index = 0; index < std::ssize(fingers); ++index) {
        Sprite*& prompt = fingerPrompts[index];
        if (!prompt && !fingers[index]->nailDone) {
            prompt = addSprite(promptLayer, "tool_tips.png", place(layout.fingerPrompts[index]), 10);
            prompt->setScale(0.32f);
            prompt->setOpacity(0);
        }
        if (prompt) prompt->run(sequence(wait(0.5f), fadeIn(0.3f), fadeOut(0.3f)));
    }
    run(sequence(wait(1.1f), call(this, &MRB_HandSpaScene::showPrompt)));
}

void MRB_HandSpaScene::removePrompt() {
    for (Sprite*& prompt : fingerPrompts) discard(prompt);
}
