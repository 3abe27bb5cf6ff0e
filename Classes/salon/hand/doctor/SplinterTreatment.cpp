// Pulling a splinter: the hand doctor's tweezers take hold of it, and a shake of the device draws it out.
#include "Classes/salon/hand/doctor/MRB_HandOperateScene.h"
#include "Classes/toolkit/ui/QBPopLayer.h"

using namespace clinic;

namespace {

constexpr Point kGripOnSplinter = Point{10, -20} * sizeScale;

}  // namespace

void MRB_HandOperateScene::grabSplinter() {
    pulledSplinter = injuryUnder(kTweezers, hand.splinters);
    if (!pulledSplinter) return;

    KWTouchableSprite* tweezers = tools[kTweezers];
    beginTreatment(tweezers);
    tweezers->setVisible(false);

    // A closed pair stands in for them. Its second arm is a child, so that the splinter can go in between.
    shakeTweezers =
        deskLayer->add(KWShakeAccelerateSprite::spriteWithFileName("niezi2.png"), 2, tweezers->tag());
    shakeTweezers->setAnchor(kTweezersAnchor);
    shakeTweezers->setPosition(placeIn(deskLayer, tweezers));
    shakeTweezers->setDelegate(this);
    shakeTweezers->setAccelerometerEnabled(false);
    addSprite(shakeTweezers, "niezi3.png", shakeTweezers->size().center(), -2);
    shakeTweezers->run(sequence(moveTo(0.2f, placeIn(deskLayer, pulledSplinter) + kGripOnSplinter),
                                call(this, &MRB_HandOperateScene::toolNieziMoveTopCiCallback)));
    showShakePrompt();
}

void MRB_HandOperateScene::showShakePrompt() {
    auto* prompt = popupLayer->add(QBUI::QBPopLayer::create());
    prompt->setIsSelfDismiss(false);

    Sprite* phone = addSprite(prompt, "tip1.png", kDesignSize.center());
    baCiShakeActionCallBack(phone);
    addSprite(prompt, "tip2.png", phone->position() - phone->size().at(0, 0.8f), 0, {0.5f, 1});
}

// The pictured phone bobs up and down, again and again, until the prompt is taken away.
void MRB_HandOperateScene::baCiShakeActionCallBack(Node* phone) {
    const Point bob = phone->size().at(0, 0.25f);
    phone->run(sequence(moveBy(0.25f, bob), moveBy(0.5f, -2.0f * bob), moveBy(0.25f, bob),
                        call(this, &MRB_HandOperateScene::baCiShakeActionCallBack)));
}

void MRB_HandOperateScene::toolNieziMoveTopCiCallback() {
    shakeTweezers->setAccelerometerEnabled(true);
    handOver(pulledSplinter, shakeTweezers, -1);
}

void MRB_HandOperateScene::startOrResumeShakeOutFlour(KWShakeAccelerateSprite* sprite) {
    popupLayer->removeAllChildren();
    sprite->setAccelerometerEnabled(false);
    sprite->run(sequence(moveTo(0.2f, toolLayer->toNode(deskLayer, toolHomes[kTweezers])),
                         call(this, &MRB_HandOperateScene::toolBackDeskCallback)));
    boySprite->relax();
}

void MRB_HandOperateScene::discardSplinter() {
    std::erase(hand.splinters, pulledSplinter);
    shakeTweezers->removeFromParent();
    tools[kTweezers]->setPosition(toolHomes[kTweezers]);
    tools[kTweezers]->setVisible(true);
}
