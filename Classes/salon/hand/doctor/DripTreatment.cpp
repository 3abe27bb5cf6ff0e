// The hand doctor's drip: the needle goes into the vein once, and its bag is wheeled in until the clock
// rings.
#include <cmath>
#include <numbers>

#include "Classes/salon/hand/doctor/MRB_HandOperateScene.h"
#include "Classes/salon/hand/doctor/TimerClock.h"

using namespace clinic;

namespace {

// Where the drip chamber under the bag ends, in points of the bag's picture from its top left corner.
constexpr Point kBagOutlet{106, 107};
// The needle's tube, once past its first bend, wavers down its picture about a line this many points from
// its left edge.
constexpr float kTubeX = 55.5f;

float degrees(Point v) {
    return std::atan2(v.y, v.x) * 180 / std::numbers::pi_v<float>;
}

}  // namespace

// The tube leaves the needle on the side away from its point. Its picture is cut where the tube meets the
// bag's drip chamber, and the tilt that takes the tube there is returned, so that bag, tube and needle read
// as one drip.
float MRB_HandOperateScene::cutTubeAtBag(Point needlePlace, Point bagTop) {
    const Point outlet = boyLayer->toNode(
        hand.backSprite, bagTop + Point{kBagOutlet.x - 0.5f * ivBag->width(), -kBagOutlet.y});
    const Point towardBag = (outlet - needlePlace) / needleSprite->scale();
    const Rect picture = needleSprite->textureRect();
    const Point point = picture.size().at(needleSprite->anchor().x, needleSprite->anchor().y);
    const float across = kTubeX - point.x;
    const float length = glm::length(towardBag);
    const float down = std::sqrt(std::max(length * length - across * across, 0.0f));
    const float tubeEnd = point.y - down;
    // A bag beyond the tube's reach leaves the needle whole and as it was.
    if (tubeEnd <= 0) return needleSprite->rotation();

    const float kept = picture.height - tubeEnd;
    needleSprite->setTextureRect({picture.x, picture.y, picture.width, kept});
    needleSprite->setAnchor({needleSprite->anchor().x, down / kept});
    return degrees({across, -down}) - degrees(towardBag);
}

void MRB_HandOperateScene::insertNeedle() {
    KWTouchableSprite* drip = tools[kDrip];
    Sprite* vein = hand.ivArea;
    if (vein->opacity() != InjuredHand::kUntreated || !isOver(drip, vein)) return;

    beginTreatment(drip);
    vein->setOpacity(InjuredHand::kTreated);
    hand.ivAreaTip->setVisible(false);
    const Point bagTop{0.2f * kDesignSize.width, ivBag->y()};
    ivBag->run(moveTo(0.3f, bagTop));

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

    const Point above = vein->position() + vein->size().at(0.7f, 0.5f);
    const Point in = vein->size().at(-0.7f, -0.4f);
    const float tilt = cutTubeAtBag(above + in, bagTop);
    needleSprite->run(sequence(together(moveTo(0.2f, above), rotateTo(0.2f, tilt)), moveBy(0.3f, in),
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
