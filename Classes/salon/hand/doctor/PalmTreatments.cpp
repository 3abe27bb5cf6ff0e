// The hand doctor's simple cures: rubbing an injury away, three drops on the blister, a band-aid on each
// wound.
#include "Classes/salon/hand/doctor/MRB_HandOperateScene.h"

using namespace clinic;

namespace {

constexpr int kDropsNeeded = 3;
// The share of full opacity that each drop takes away: the blister is left at about 60 percent
// after the first and 20 after the second. The third clears it without this sum.
constexpr float kHealedByADrop = 0.4f;

}  // namespace

// Gives the injury if this very move has made it vanish.
Sprite* MRB_HandOperateScene::rubAway(Tool kind, const InjuredHand::Sprites& injuries, int step,
                                      int goneBelow) {
    Sprite* injury = injuryUnder(kind, injuries);
    if (!injury) return nullptr;
    // With coolBurn()'s step of 8 and limit of 11, a burn goes from 255 to 15 in 30 moves. The
    // 31st would leave 7, so it is set to 0 and reported as gone. The limit also keeps the opacity
    // from going negative.
    const int left = injury->opacity() - step;
    injury->setOpacity(left < goneBelow ? 0 : left);
    return left < goneBelow ? injury : nullptr;
}

void MRB_HandOperateScene::coolBurn() {
    const Sprite* healed = rubAway(kIce, hand.burnTops, 8, 11);
    for (std::size_t burn = 0; burn < hand.burnTops.size(); ++burn) {
        // `healed` is null on most moves and then matches nothing, as the list holds no null
        // sprites. On the last move it picks the base of the same index.
        if (hand.burnTops[burn] == healed) hand.burnBases[burn]->run(fadeOut(0.1f));
    }
}

void MRB_HandOperateScene::parkDropper() {
    treatedBlister = injuryUnder(kDropper, hand.blisters);
    if (!treatedBlister) return;

    KWTouchableSprite* dropper = tools[kDropper];
    beginTreatment(dropper);
    dropperParked = true;
    const Point aboveBlister = treatedBlister->position() + dropper->size().at(0, 0.25f);
    // The blister's position is in the palm's coordinates and the dropper moves in the tool
    // layer's, hence the conversion.
    dropper->run(moveTo(0.2f, hand.palmSprite->toNode(toolLayer, aboveBlister)));

    dropperArrow->setRotation(45);
    dropperArrow->setPosition(placeIn(deskLayer, dropper) + dropper->size().at(-0.6f, 0.35f));
    dropperArrow->setVisible(true);
}

void MRB_HandOperateScene::squeezeDropper() {
    dropFalling = true;
    // Counted when the drop starts to fall, so toolDiguanCallback() already finds it included.
    ++dropCount;
    Sprite* drop = addSprite(toolLayer, "diguan3.png", tools[kDropper]->position(), 0, {0.5f, 1.05f});
    drop->run(sequence(together(moveBy(0.3f, drop->size().at(0, -1.5f)), fadeOut(0.3f)),
                       call(this, &MRB_HandOperateScene::toolDiguanCallback)));
}

void MRB_HandOperateScene::toolDiguanCallback(Node* drop) {
    drop->removeFromParent();
    if (dropCount < kDropsNeeded) {
        const int opacity = static_cast<int>((1 - kHealedByADrop * dropCount) * 255);
        // dropFalling stays set until this fade has ended, not just until the drop has landed.
        treatedBlister->run(
            sequence(fadeTo(0.2f, opacity), call(this, &MRB_HandOperateScene::toolDiguanDoudouFadeCallback)));
        return;
    }
    treatedBlister->setOpacity(0);
    // Takes the blister off the list so that it can't be found again; treatedBlister still holds a
    // reference to the sprite.
    std::erase(hand.blisters, treatedBlister);
    // Back to zero, so that a next treatment would again need all three drops.
    dropCount = 0;
    dropperParked = false;
    dropFalling = false;
    dropperArrow->setVisible(false);
    helpSprite->dismiss();
    boySprite->relax();
    sendHome(tools[kDropper]);
}

void MRB_HandOperateScene::coverWounds() {
    KWTouchableSprite* bandAid = tools[kBandAid];
    for (Sprite* wound : hand.wounds) {
        // A covered wound has opacity 254 instead of 255, which looks the same but keeps it from
        // getting a second band-aid.
        if (wound->opacity() != InjuredHand::kUntreated || !isOver(bandAid, wound)) continue;
        beginTreatment(bandAid);
        wound->setOpacity(InjuredHand::kTreated);
        addSprite(hand.palmSprite, "chuangketie.png", wound->position(), 3)
            ->run(sequence(rotateTo(0.2f, wound->rotation()), scaleTo(0.3f, 0.65f)));
    }
    // `busy` tells here whether the loop has covered a wound. The loop doesn't stop at the first,
    // so one band-aid can cover both if it lies over both.
    if (!busy) return;

    helpSprite->dismiss();
    replaceFromBelow(bandAid);
    bandAid->run(
        sequence(moveTo(0.5f, toolHomes[kBandAid]), call(this, &MRB_HandOperateScene::chuangketieCanUsing)));
}

void MRB_HandOperateScene::chuangketieCanUsing() {
    boySprite->relax();
    toolBackDeskCallback(tools[kBandAid]);
}
