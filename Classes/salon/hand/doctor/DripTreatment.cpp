// The hand doctor's drip: the needle goes into the vein once, and its bag is wheeled in until the clock
// rings.
#include "Classes/salon/hand/doctor/MRB_HandOperateScene.h"
#include "Classes/salon/hand/doctor/TimerClock.h"

using namespace clinic;

void MRB_HandOperateScene::insertNeedle() {
    KWTouchableSprite* drip = tools[kDrip];
    Sprite* vein = hand.ivArea;
    if (vein->opacity() != InjuredHand::kUntreated || !isOver(drip, vein)) return;

    beginTreatment(drip);
    vein->setOpacity(InjuredHand::kTreated);
    hand.ivAreaTip->setVisible(false);
    ivBag->run(moveTo(0.3f, {0.2f * kDesignSize.width, ivBag->y()}));

    // A copy stands in for the tool, beneath the vein's patch of skin, so that its point seems to go in.
    needleSprite =
        addSprite(hand.backSprite, "diaopin2.png", placeIn(hand.backSprite, drip), 1, drip->anchor());
    needleSprite->setTag(drip->tag());
    needleSprite->setRotation(drip->rotation());
    // It is the stand's own needle, and as large as on the tray.
    needleSprite->setScale(drip->scale());
    drip->setVisible(false);
    drip->setRotation(0);
    drip->setPosition(toolHomes[kDrip]);

    needleSprite->run(sequence(moveTo(0.2f, vein->position() + vein->size().at(0.7f, 0.5f)),
                               moveBy(0.3f, vein->size().at(-0.7f, -0.4f)),
                               call(this, &MRB_HandOperateScene::toolDiaozhenTimeCallback)));
}

void MRB_HandOperateScene::toolDiaozhenTimeCallback() {
    TimerClock::start(hand.backSprite, needleSprite->position() - TimerClock::faceSize().at(0.6f, 0), 5,
                      {this, &MRB_HandOperateScene::toolDiaozhenBazhenCallback});
}

void MRB_HandOperateScene::toolDiaozhenBazhenCallback() {
    ivBag->run(moveTo(0.3f, {-ivBag->width(), ivBag->y()}));
    handOver(needleSprite, toolLayer, 1);
    needleSprite->setTag(kReturningNeedleTag);
    needleSprite->run(sequence(moveBy(0.3f, hand.ivArea->size().at(0, 0.5f)),
                               together(moveTo(0.3f, toolHomes[kDrip]), rotateTo(0.3f, 0)),
                               call(this, &MRB_HandOperateScene::toolBackDeskCallback)));
    boySprite->relax();
}
