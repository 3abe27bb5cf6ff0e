// The back of the hand: the laser takes off black spots, and the bite is sprayed five times and then
// bandaged.
#include "Classes/salon/hand/doctor/MRB_HandOperateScene.h"
#include "Classes/salon/hand/doctor/TimerClock.h"

using namespace clinic;

namespace {

constexpr int kSpraysNeeded = 5;
// A spot can be hit only above this opacity, and a hit drops it to `kHitSpotOpacity` at once. As
// 240 is not above 250, the same spot is not burnt again while it fades.
constexpr int kFreshSpotAbove = 250;
constexpr int kHitSpotOpacity = 240;

// In art pixels, from the lower left corner of the bottle and of the back of the hand.
constexpr Point kNozzle{14, 246};
constexpr Point kBandageStart{476, 320};
constexpr Point kBandageEnd{102, 540};

void addPuff(Node* parent, std::string_view plist, Point place, int z) {
    Particles* puff = parent->add(Particles::create(plist), z);
    puff->setPosition(place);
    puff->setRemovesWhenFinished(true);
}

// The opacity falls by a fifth for each spray: 255 before the first, 204 after it, and 0 after the
// fifth.
int swellingAfter(int sprays) {
    return static_cast<int>((1 - 0.2 * sprays) * 255);
}

}  // namespace

// The laser works at the far end of its beam, not at the pen's point.
void MRB_HandOperateScene::burnOffSpot() {
    for (Sprite* spot : hand.blackSpots) {
        if (spot->opacity() <= kFreshSpotAbove || !isOver(laserBeam, spot)) continue;
        spot->setOpacity(kHitSpotOpacity);
        spot->run(fadeTo(0.5f, 0));
        addPuff(hand.backSprite, "smoke.plist", spot->position(), 5);
        audio().playEffect("burn.mp3");
        // One call burns at most one spot, even where the beam lies over several.
        return;
    }
}

void MRB_HandOperateScene::spraySwelling() {
    KWTouchableSprite* bottle = tools[kSpray];
    Sprite* swelling = hand.swellingSprite;
    // `sprayCooling` turns away further calls while a spray is at work, so a bottle held over the
    // bite does not use up all five at once.
    if (sprayCount >= kSpraysNeeded || sprayCooling || !isOver(bottle, swelling)) return;

    sprayCooling = true;
    // Each fade starts from its exact step, whatever the opacity was: the first goes from 255 to
    // 204, the second from 204 on.
    swelling->setOpacity(swellingAfter(sprayCount));
    ++sprayCount;
    swelling->run(
        sequence(fadeTo(0.5f, swellingAfter(sprayCount)), call(this, &MRB_HandOperateScene::penwuCallback)));

    addPuff(bottle, "yaoji.plist", kNozzle * artScale(), -1);
    audio().playEffect("penwu.mp3");
    bottle->setTexture("pengyaohu2.png");
    // The bottle's picture changes back after 0.4 s, shortly before the 0.5 s fade ends.
    // `stopSpraying` cancels this timer by its name.
    after(0.4, "trigger", &MRB_HandOperateScene::playPenwuParticle);
}

void MRB_HandOperateScene::playPenwuParticle() {
    tools[kSpray]->setTexture("pengyaohu1.png");
}

// Does at once what the stopped timer would have done, and removes the puffs, which hang on the
// bottle as its children. The swelling's fade and the count go on untouched.
void MRB_HandOperateScene::stopSpraying() {
    stopTimer("trigger");
    playPenwuParticle();
    tools[kSpray]->removeAllChildren();
}

void MRB_HandOperateScene::showSprayHints(bool visible) {
    sprayHint->setVisible(visible);
    sprayTip->setVisible(visible);
}

void MRB_HandOperateScene::placeGauze() {
    KWTouchableSprite* gauze = tools[kGauze];
    const Sprite* bite = hand.biteSprite;
    // `biteSprite` is null once the bandage has been wound, so it is checked before `isOver` gets
    // it.
    const bool onBite = bite && isOver(gauze, bite);
    const bool stillSwollen = sprayCount < kSpraysNeeded;
    // The hints show only for gauze held over a bite that still needs spraying; in every other
    // case this call hides them.
    showSprayHints(onBite && stillSwollen);
    if (!onBite || stillSwollen) return;

    beginTreatment(gauze);
    gauzePlaced = true;
    gauze->run(moveTo(0.2f, placeIn(toolLayer, bite) + Point{0.7f * bite->width(), 0.42f * gauze->height()}));
    gauzeArrow->setPosition(placeIn(deskLayer, gauze) + Point{0.6f * gauze->width(), 60 * sizeScale});
    gauzeArrow->setVisible(true);
    // Anchored at its lower right corner and without width at first, the strip grows leftward,
    // from `kBandageStart` at x 476 toward `kBandageEnd` at x 102.
    gauzeStrip = addSprite(hand.backSprite, "shabu_2.png", kBandageStart * artScale(), 4, {1, 0});
    gauzeStrip->setScaleX(0);
}

void MRB_HandOperateScene::unrollGauze() {
    gauzePlaced = false;
    gauzeArrow->setVisible(false);
    // The roll's arrival leads on to the next step, not the strip, which is fully open 0.12 s
    // earlier. The end is given on the hand, so it is converted for the layer that the roll moves
    // in.
    tools[kGauze]->run(sequence(moveTo(0.6f, hand.backSprite->toNode(toolLayer, kBandageEnd * artScale())),
                                call(this, &MRB_HandOperateScene::toolShabuMoveToTargetCallback)));
    gauzeStrip->run(scaleTo(0.48f, 1));
}

void MRB_HandOperateScene::toolShabuMoveToTargetCallback() {
    tools[kGauze]->setVisible(false);
    // The bite goes while the strip lies over it. Clearing the pointer makes `placeGauze` refuse
    // any later gauze.
    hand.biteSprite->removeFromParent();
    hand.biteSprite = nullptr;
    TimerClock::start(toolLayer, tools[kGauze]->position(), 0,
                      {this, &MRB_HandOperateScene::toolTimeColockEndCallback}, TimerClock::Hand::stays);
}

void MRB_HandOperateScene::toolTimeColockEndCallback() {
    gauzeStrip->run(sequence(fadeOut(0.2f), removeSelf()));
    replaceFromBelow(tools[kGauze]);
    sendHome(tools[kGauze]);
    boySprite->relax();
}
