#include "Classes/minigames/birdfly/Bird.h"

#include "Classes/minigames/shell/MiniGameCommomBgLayer.h"
#include "Classes/minigames/shell/MiniGameUtil.h"

namespace {

constexpr float kGlideSpeed = 2;
constexpr float kFlightSpeed = 3.5f;
constexpr float kLift = 3;
constexpr float kBounce = 9;
constexpr float kGravity = 0.5f;

std::string pose(int number) {
    return MiniGameUtil::getBirdFlyPath(fmt::format("n{}.png", number));
}

}  // namespace

float birdCeiling() {
    return windowSize().height - dynamicValue(100);
}

bool Bird::init() {
    showFile(pose(1));
    run(forever(animate(0.1f, {pose(1), pose(2), pose(3)})));
    speed.x = dynamicValue(kGlideSpeed);
    return true;
}

void Bird::takeOff() {
    flight_ = Flight::flying;
    speed = {dynamicValue(kFlightSpeed), dynamicValue(kLift)};
}

void Bird::flap() {
    speed.y = std::max(speed.y, dynamicValue(kLift));
}

void Bird::bounce() {
    speed.y = dynamicValue(kBounce);
}

void Bird::stun() {
    stopActions();
    setTexture(pose(4));
    speed.x = 0;
}

void Bird::YSpeedUpdate() {
    if (flight_ == Flight::flying) speed.y -= dynamicValue(kGravity);
    if (flight_ != Flight::landed) setPosition(position() + speed);
    // A balloon's bounce would throw it up under the top bar: it bumps against the bar's edge and falls.
    if (const float highest = barEdge() - height() / 2; y() > highest) {
        setY(highest);
        speed.y = std::min(speed.y, 0.0f);
    }
}

// On its own the bird would fly up under the top bar. It is let go low enough that it coasts up to the bar's
// edge and no further.
bool Bird::isAtCeiling() const {
    const float coast = dynamicValue(kLift) * dynamicValue(kLift) / (2 * dynamicValue(kGravity));
    return y() > std::min(birdCeiling(), barEdge() - coast) - height() / 2;
}

float Bird::barEdge() const {
    return parent()->fromWindow({0, MiniGameCommomBgLayer::bottomEdge()}).y;
}

void Bird::comfirmGameOver() {
    if (flight_ != Flight::flying || y() + speed.y >= height() / 2) return;
    flight_ = Flight::landed;
    stopActions();
}
