/*
 * Picks the kind of the next group by the distance flown, then places, moves and hit-tests the
 * single elements. A kind is an index into the table of traits, where a null string sets hearts
 * and clouds apart from balloons. Positions are compared with the bird's as they stand, so both
 * must have the same parent.
 */
#include "Classes/minigames/birdfly/BirdFlyElement.h"

#include "Classes/minigames/birdfly/Bird.h"
#include "Classes/minigames/shell/MiniGameUtil.h"

using enum BirdFlyElement::Kind;

namespace {

constexpr Size kField = kMiniGameSizeDevice;

// In the order of Kind, whose value is the index.
constexpr std::array<BirdFlyElement::Traits, 4> kTraits{{
    {"xin.png", nullptr, 180, "add3.png", "WhackBoo_time.mp3", 1.0f, 1, 2},
    {"qiqiu1.png", "xian1.png", 60, "add1.png", "WhackBoo_normal.mp3", 0.7f, 2, 5},
    {"qiqiu2.png", "xian2.png", -180, "reduce3.png", "WhackBoo_baohu.mp3", 0.7f, 2, 3},
    {"wuyun.png", nullptr, 0, nullptr, "WhackBoo_boom.mp3", 0.7f, 2, 5},
}};

/// Beyond a distance, a draw of 1 to 99 gives the first kind whose limit it does not exceed.
struct Stretch {
    float beyond;
    std::array<int, 4> limits;
};
// Farthest first, since the first stretch that is passed decides. Limits left out are 0 but never
// reached, as no draw exceeds 99: dark clouds come only in the farthest stretch.
constexpr std::array<Stretch, 3> kStretches{{
    {5000, {20, 40, 60, 99}},
    {3000, {25, 50, 99}},
    {2000, {40, 99}},
}};

float randomBetween(float low, float high) {
    return static_cast<float>(createRandomInt(static_cast<int>(low), static_cast<int>(high)));
}

}  // namespace

const BirdFlyElement::Traits& BirdFlyElement::traitsOf(Kind kind) {
    return kTraits[static_cast<int>(kind)];
}

// In the farthest stretch a draw of 45 exceeds 20 and 40 but not 60, which gives index 2, the
// black balloon. Short of all stretches only hearts come.
BirdFlyElement::Kind BirdFlyElement::kindAt(float distance) {
    for (const Stretch& stretch : kStretches) {
        if (distance <= dynamicValue(stretch.beyond)) continue;
        const int draw = createRandomInt(1, 99);
        int kind = 0;
        while (draw > stretch.limits[kind]) ++kind;
        return static_cast<Kind>(kind);
    }
    return heart;
}

bool BirdFlyElement::init(Kind elementKind) {
    kind_ = elementKind;
    showFile(MiniGameUtil::getBirdFlyPath(traits().picture));
    if (traits().string) {
        setY(randomBetween(-0.1f * kField.height, 0.2f * kField.height));
        addSprite(this, MiniGameUtil::getBirdFlyPath(traits().string), size().at(0.5f, 0), -1, {0.5f, 1});
        riseSpeed = dynamicValue(randomBetween(1, 3));
    } else {
        setY(randomBetween((kind_ == heart ? 0.35f : 0.5f) * kField.height, birdCeiling() - height()));
    }
    return true;
}

void BirdFlyElement::MoveProcess() {
    // Hearts and clouds keep a riseSpeed of 0 and so hold their height.
    if (parent()->toWindow(position()).x < 1.4f * kField.width) setY(y() + riseSpeed);
}

bool BirdFlyElement::isLeftBehindBy(const Node* bird) const {
    return x() < bird->x() - (width() + kField.width) / 2;
}

bool BirdFlyElement::isHitBy(const Node* bird) const {
    const Point apart = glm::abs(bird->position() - position());
    // With a reach of 0.7, a bird 40 wide and a balloon 60 wide must have their centres less than
    // 0.7 * (20 + 30) = 35 apart across, and likewise in height.
    const Point limit = traits().reach * (size().center() + bird->size().center());
    return apart.x < limit.x && apart.y < limit.y;
}
