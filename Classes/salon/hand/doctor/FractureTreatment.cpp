// Broken fingers: the hand doctor's X-ray machine shows the two cracks, and a plaster cast mends each.
#include "Classes/salon/hand/doctor/MRB_HandOperateScene.h"
#include "Classes/salon/hand/doctor/TimerClock.h"

using namespace clinic;

namespace {

constexpr Color kScreenColor{200, 100, 155};
constexpr Point kExaminationCorner{16, 340};  // the machine's lower left one, in art pixels
constexpr Point kArrowTravel{100 * sizeScale, 0};

}  // namespace

// It waits at the left edge, with an arrow that asks for it to be pulled out.
void MRB_HandOperateScene::addXrayMachine() {
    auto* xrayMachine = handLayer->add(KWTouchableSprite::spriteWithFileName("Xguangyi.png"));
    const Point middle = xrayMachine->size().center();
    // The position is that of the machine's middle, so 0.5 - 0.325 = 0.175 of its width shows: a
    // machine 400 wide has its right edge at x = 70.
    xrayMachine->setPosition({-0.325f * xrayMachine->width(), 0.75f * kDesignSize.height});
    // This has to fill slot kXray, the last in the Tool enum, so the other eleven tools must be in
    // the list before it. The methods below look the machine up by that index.
    tools.push_back(xrayMachine);

    const Size glass = addSprite(xrayMachine, "Xguangyi2.png", middle, -2)->size();
    // Opacity 0 keeps the screen unseen; aimXray() needs its box as the target area. A glass of
    // 200 by 300 gives a screen of 140 by 240.
    xrayScreen =
        xrayMachine->add(ColorLayer::create(kScreenColor, 0, {0.7f * glass.width, 0.8f * glass.height}));
    xrayScreen->setPosition(middle - xrayScreen->size().center());

    xrayPicture = addSprite(xrayMachine, "Xguang1.png", middle, -1, {0.5f, 0});
    xrayPicture->setOpacity(0);
    // The cracks become children of the picture, so it must exist by now. They then move and
    // mirror with it.
    hand.breakFingers(xrayPicture);

    xrayArrow = addSprite(xrayMachine, "jiantou.png", {xrayMachine->width() - 50 * sizeScale, middle.y}, 0,
                          {0.5f, 1});
    xrayArrow->setOpacity(200);
    xrayArrow->setRotation(90);
    // The two moves cancel out, so the arrow doesn't drift however long it runs.
    xrayArrow->run(forever(sequence(moveBy(0.5f, kArrowTravel), moveBy(0.5f, -kArrowTravel))));
}

void MRB_HandOperateScene::aimXray() {
    KWTouchableSprite* xrayMachine = tools[kXray];
    const Point palmMiddle = hand.palmSprite->position() + hand.palmSprite->size().at(0, 0.5f);
    // Both sides of the test are in the machine's coordinates, because the screen is its child.
    // The palm's middle has to lie on the screen itself; touching the machine's frame isn't
    // enough.
    if (!xrayScreen->box().contains(handLayer->toNode(xrayMachine, palmMiddle))) return;

    beginTreatment(xrayMachine);
    xrayMachine->run(sequence(moveTo(0.2f, kExaminationCorner * artScale() + xrayMachine->size().center()),
                              call(this, &MRB_HandOperateScene::toolXGuangjiMoveToTargetCallback)));
}

void MRB_HandOperateScene::toolXGuangjiMoveToTargetCallback() {
    audio().playEffect("xguang.mp3");
    // The flash hangs on the scene at 10, above the menu at 4 and the popups at 5. It has faded
    // out after 0.7 s, but stays until toolCheckShowGuZheEndCallback() removes it at about 1.7 s.
    flashLayer = parent()->add(ColorLayer::create(kWhite, 0), 10);
    flashLayer->run(
        sequence(fadeIn(0.2f), call(this, &MRB_HandOperateScene::toolCheckShowGuZheCallback), fadeOut(0.5f)));
    boySprite->relax();
}

void MRB_HandOperateScene::toolCheckShowGuZheCallback() {
    // The film is drawn as the back of the hand shows it.
    xrayPicture->setScaleX(page == kPalmPage ? -1 : 1);
    // The picture is anchored at the middle of its lower edge, so this is where its foot goes. The
    // palm keeps its position while hidden, which makes it a valid reference on the back page too.
    const Point foot =
        hand.palmSprite->position() + Point{-20 * sizeScale, 0.38f * hand.palmSprite->height()};
    xrayPicture->setPosition(handLayer->toNode(tools[kXray], foot));
    xrayPicture->run(sequence(fadeIn(0.5f), wait(1.0f),
                              call(this, &MRB_HandOperateScene::toolCheckShowGuZheEndCallback),
                              fadeOut(0.2f)));
    // A mark is null where the finger was never broken and invisible where a cast has mended it.
    // The others start at opacity 0 and fade in step with the picture.
    for (Sprite* mark : hand.fractureMarks) {
        if (mark && mark->isVisible()) mark->run(sequence(fadeIn(0.5f), wait(1.0f), fadeOut(0.2f)));
    }
}

void MRB_HandOperateScene::toolCheckShowGuZheEndCallback() {
    flashLayer->removeFromParent();
    helpSprite->dismiss();
    sendHome(tools[kXray]);
}

// Mends at most one finger per use: the first broken one, counted from the little finger, whose
// spot the plaster touches. If none is touched, nothing changes and the player keeps the tool.
void MRB_HandOperateScene::applyPlaster() {
    KWTouchableSprite* plaster = tools[kPlaster];
    const Point corner = placeIn(hand.palmSprite, plaster);
    const Rect covered{corner.x, corner.y, plaster->width(), plaster->height()};
    for (int place = 0; place < InjuredHand::kFracturePlaces; ++place) {
        const Sprite* spot = hand.plasterSpots[place];
        // The spots are invisible, but their boxes still serve as targets in the palm's
        // coordinates.
        if (!hand.fractureFlags[place] || !spot->box().meets(covered)) continue;

        beginTreatment(plaster);
        plaster->setVisible(false);
        // Clearing the flag keeps the finger from getting a second cast, and hiding the mark takes
        // the crack off later X-rays. The mark can't be null here, as breakFingers() creates one
        // for each flag it sets.
        hand.fractureFlags[place] = false;
        hand.fractureMarks[place]->setVisible(false);
        castSprite = addSprite(hand.palmSprite, "shigao.png", corner, 6);
        castSprite->run(sequence(together(rotateTo(0.2f, spot->rotation()), scaleTo(0.2f, spot->scaleX(), 1),
                                          moveTo(0.2f, spot->position())),
                                 call(this, &MRB_HandOperateScene::toolShigaoTimeCallback)));
        return;
    }
}

void MRB_HandOperateScene::toolShigaoTimeCallback() {
    TimerClock::start(hand.palmSprite, castSprite->position() - TimerClock::faceSize().at(0.3f, 1.5f), 5,
                      {this, &MRB_HandOperateScene::toolShigaoRemoveCallback});
}

void MRB_HandOperateScene::toolShigaoRemoveCallback() {
    boySprite->relax();
    helpSprite->dismiss();
    // The target is in the palm's coordinates, one cast width beyond the design width. The cast is
    // removed only when it gets there.
    castSprite->run(sequence(moveTo(0.2f, kDesignSize.at(1, 0.3f) + castSprite->size().at(1, 0)),
                             call(this, &MRB_HandOperateScene::toolShigaoRemoveOueScreenCallback)));
    replaceFromBelow(tools[kPlaster]);
    sendHome(tools[kPlaster]);
}
