// The brick breaker's gifts: an extra ball, and a rocket that sits on the paddle until a tap fires it.
#include "Classes/minigames/breakout/MiniGameBreakOutScene.h"

namespace {

constexpr float kFallSpeed = 1.5f;
constexpr float kRocketSpeed = 2;

// Of a draw of 0 to 99.
constexpr int kLowestDrawThatDrops = 61;
constexpr int kHighestDrawForARocket = 75;

}  // namespace

void MiniGameBreakOutScene::addProps() {
    ballProp = addPiece<PropElement>("daoju3.png", 3);
    rocketProp = addPiece<PropElement>("daoju1.png", 3);
    ballProp->setVisible(false);
    rocketProp->setVisible(false);
}

void MiniGameBreakOutScene::CreateProp(Point at) {
    if (at.y >= propLine || ballProp->left + rocketProp->left == 0) return;
    const int draw = createRandomInt(0, 99);
    if (draw < kLowestDrawThatDrops) return;

    std::array<PropElement*, 2> byPreference{ballProp, rocketProp};
    if (draw <= kHighestDrawForARocket) std::ranges::reverse(byPreference);
    for (PropElement* prop : byPreference) {
        if (prop->active || prop->left == 0 || (prop == rocketProp && rocket)) continue;
        prop->setPosition(at);
        prop->setVisible(true);
        prop->active = true;
        --prop->left;
        return;
    }
}

// One that is missed falls on for good, and so is the last of its kind.
bool MiniGameBreakOutScene::catches(PropElement* prop) {
    if (!prop->active || balls.empty()) return false;
    prop->setY(prop->y() - dynamicValue(kFallSpeed));
    if (!prop->box().meets(paddle->box()) || prop->y() <= 0.8f * paddle->height()) return false;
    prop->active = false;
    prop->setVisible(false);
    return true;
}

void MiniGameBreakOutScene::moveProps() {
    if (catches(ballProp)) AddBallToScene();
    if (catches(rocketProp)) {
        rocket = addPiece<PropElement>("daoju2.png", 3);
        rocket->setY(paddle->height() + rocket->height() / 2);
    }
    if (rocket) moveRocket();
}

void MiniGameBreakOutScene::moveRocket() {
    if (!rocket->active) {
        rocket->setX(paddle->x());
    } else if (rocket->box().top() < field.top()) {
        // It flies no higher than the ball turns: above the ceiling lies the top bar.
        rocket->setY(
            std::min(rocket->y() + dynamicValue(kRocketSpeed), field.top() - rocket->box().height / 2));
    } else {
        std::exchange(rocket, nullptr)->removeFromParent();
    }
}

bool MiniGameBreakOutScene::HitRockrt(const Brick* brick) const {
    return rocket && rocket->active && rocket->box().meets(brick->box());
}
