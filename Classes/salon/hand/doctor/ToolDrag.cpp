// What all of the hand doctor's tools do between being picked up and lying at home again.
#include "Classes/salon/hand/doctor/MRB_HandOperateScene.h"

using namespace clinic;

namespace {

constexpr int kRestingZ = 1;
constexpr int kHeldZ = 100;
constexpr float kHomewardSeconds = 0.3f;
// So much of a tool's lead always hangs below the tray, so that its end never shows.
constexpr float kLeadOutOfSight = 198 * sizeScale;

// The lower bound is tested first and wins if the two cross: with bounds 100 and 80 the tool ends
// at 100. glm::clamp promises no result for such bounds.
void keepBetween(Node* tool, float lowest, float highest) {
    tool->setY(tool->y() < lowest ? lowest : std::min(tool->y(), highest));
}

}  // namespace

void MRB_HandOperateScene::didStartMovingSprite(KWTouchableSprite* tool) {
    // The range is kept even while a treatment is running; the hints, locks and animations below
    // are skipped then.
    keepInRange(tool);
    if (busy) return;

    const Tool kind = kindOf(tool);
    helpSprite->popUp(fmt::format("help_{}.png", static_cast<int>(kind)));
    hideButtons();
    tool->setZ(kHeldZ);
    lockTools(tool);

    if (kind == kDropper) {
        tool->setRotation(-60);
        // The shift is in shares of the tool's own size and applies to this drag alone, as
        // `sendHome` goes by the stored home point.
        tool->setPosition(tool->position() + tool->size().at(-0.2f, 0.5f));
    } else if (kind == kLaser) {
        laserGlow->setVisible(true);
        laserBeam->run(fadeIn(0.2f));
    } else if (kind == kDrip && hand.ivArea->opacity() == InjuredHand::kUntreated) {
        tool->setRotation(-120);
        hand.ivAreaTip->setVisible(true);
    } else if (kind == kXray) {
        xrayArrow->setVisible(false);
    }

    constexpr std::array kSoothing{kIce, kBandAid, kPlaster, kSpray, kGauze, kSwab};
    if (std::ranges::count(kSoothing, kind) > 0) {
        boySprite->playSmileAnimation();
    } else {
        boySprite->playTongkuAnimation();
    }
}

void MRB_HandOperateScene::didMoveSprite(KWTouchableSprite* tool) {
    keepInRange(tool);
    // The finger can send more moves after the tip has met an injury. Once a treatment has set
    // `busy`, they no longer start another one.
    if (!busy) treatWith(kindOf(tool));
}

void MRB_HandOperateScene::treatWith(Tool kind) {
    switch (kind) {
        case kIce: coolBurn(); break;
        case kDropper: parkDropper(); break;
        case kBandAid: coverWounds(); break;
        case kFile: rubAway(kFile, hand.calluses, 8, 11); break;
        case kTweezers: grabSplinter(); break;
        case kPlaster: applyPlaster(); break;
        case kLaser: burnOffSpot(); break;
        case kSpray: spraySwelling(); break;
        case kGauze: placeGauze(); break;
        case kDrip: insertNeedle(); break;
        case kSwab: rubAway(kSwab, hand.scrapes, 2, 6); break;
        case kXray: aimXray(); break;
    }
}

void MRB_HandOperateScene::didEndMovingSprite(KWTouchableSprite* tool) {
    const Tool kind = kindOf(tool);
    // The X-ray machine keeps its raised z on the way home as well; `toolBackDeskCallback` lowers
    // it on arrival.
    if (kind != kXray) tool->setZ(kRestingZ);
    // The tool can't be caught again during its 0.3 s flight. `unlockTools` gives the touch back
    // when it has landed.
    tool->setTouchEnabled(false);
    boySprite->relax();
    helpSprite->dismiss();

    if (kind == kLaser) {
        laserGlow->setVisible(false);
        laserBeam->run(fadeOut(0.2f));
    } else if (kind == kSpray) {
        stopSpraying();
    } else if (kind == kGauze) {
        showSprayHints(false);
    } else if (kind == kDrip) {
        hand.ivAreaTip->setVisible(false);
    }
    sendHome(tool);
}

// The dropper and the gauze roll wait for a tap once they are in place.
void MRB_HandOperateScene::touchesBegan(Touches touches) {
    const Point tap = QBUtilities::getLocationByTouchesInNode(touches, toolLayer);
    // A further tap while the drop is falling is ignored, so one squeeze has to finish before the
    // next.
    if (dropperParked && !dropFalling && tools[kDropper]->box().contains(tap)) squeezeDropper();
    if (gauzePlaced && tools[kGauze]->box().contains(tap)) unrollGauze();
}

void MRB_HandOperateScene::keepInRange(KWTouchableSprite* tool) {
    if (kindOf(tool) == kLaser) toolCheckJiguangbi(tool);
    if (kindOf(tool) == kDrip) toolCheckZhazhen(tool);
}

void MRB_HandOperateScene::toolCheckJiguangbi(KWTouchableSprite* pen) {
    // The pen is anchored at its top edge, so its y is the height of the tip. The lower bound
    // keeps the tip at least 15% of the design height up.
    keepBetween(pen, 0.15f * kDesignSize.height, pen->height() - kLeadOutOfSight);
}

void MRB_HandOperateScene::toolCheckZhazhen(KWTouchableSprite* drip) {
    keepBetween(drip, kDesignSize.height - drip->height(), 0.99f * drip->height() - kLeadOutOfSight);
}

// One point decides, the tool's own place and not its outline, so the anchor chosen in the tray is
// what has to touch the injury. It is converted to the parent's space because `box` is measured
// there.
bool MRB_HandOperateScene::isOver(const Node* tip, const Sprite* injury) {
    return injury->box().contains(placeIn(injury->parent(), tip));
}

// An injury at opacity 0 counts as gone. Where several overlap, the earliest in the list is taken;
// the result is null when the tip is over none, and callers have to check for that.
Sprite* MRB_HandOperateScene::injuryUnder(Tool kind, const InjuredHand::Sprites& injuries) const {
    for (Sprite* injury : injuries) {
        if (injury->opacity() != 0 && isOver(tools[kind], injury)) return injury;
    }
    return nullptr;
}

// Switching its touch off ends the drag silently, so the treatment has to bring the tool home.
void MRB_HandOperateScene::beginTreatment(KWTouchableSprite* tool) {
    // Until `toolBackDeskCallback` clears this flag, drags do no treating, so a treatment has to
    // lead there in the end.
    busy = true;
    tool->setTouchEnabled(false);
}

// Turning back to 0 undoes the tilt given at pick-up, -60 for the dropper and -120 for the drip,
// in the same 0.3 s as the move.
void MRB_HandOperateScene::sendHome(KWTouchableSprite* tool) {
    tool->run(
        sequence(together(moveTo(kHomewardSeconds, toolHomes[kindOf(tool)]), rotateTo(kHomewardSeconds, 0)),
                 call(this, &MRB_HandOperateScene::toolBackDeskCallback)));
}

// A tool that has been used up comes back as a fresh one from under the tray.
void MRB_HandOperateScene::replaceFromBelow(KWTouchableSprite* tool) {
    // Its x is already that of its home, so the `sendHome` that follows would lift it straight up.
    tool->setPosition({toolHomes[kindOf(tool)].x, -tool->height()});
    tool->setVisible(true);
}

void MRB_HandOperateScene::toolBackDeskCallback(Node* node) {
    node->setZ(kRestingZ);
    // These two stood in for a tool of the tray.
    if (node == shakeTweezers) discardSplinter();
    if (node == needleSprite) {
        needleSprite->removeFromParent();
        tools[kDrip]->setVisible(true);
    }
    // Left set, this would make the next drag return early and treat nothing.
    busy = false;
    helpSprite->dismiss();
    xrayArrow->setVisible(true);
    showButtons();
    unlockTools();
}
