/*
 * Creates nine letter sprites, gives each an endless pop animation and lays them out around the
 * node's origin. `create` stores the radius and delay before `initSprite`, which reads both.
 */
#include "Classes/toolkit/ui/QBvextuSprite.h"

#include <numbers>

namespace {

constexpr int kLetterCount = 9;
constexpr float kAdvance = 0.8f;  // of a letter's width: they overlap a little
constexpr float kUp = std::numbers::pi_v<float> / 2;

}  // namespace

QBvextuSprite* QBvextuSprite::create(float offsetAlpha, float radius, float animStartDelay) {
    auto* node = make<QBvextuSprite>();
    node->setOffsetAlpha(offsetAlpha);
    node->setRadius(radius);
    node->setAnimStartDelay(animStartDelay);
    node->setAnchor({0.5f, 0.5f});
    node->initSprite();
    return node;
}

void QBvextuSprite::initSprite() {
    float length = 0;
    for (int k = 0; k < kLetterCount; ++k) {
        Sprite* letter = letters.emplace_back(add(Sprite::create(fmt::format("vextu/{}.png", k + 1))));
        length += kAdvance * letter->width();
        const float delay = animStartDelay + 0.1f * k;
        letter->setScale(0);
        // The last wait shrinks as the first grows, so each letter's loop lasts `animStartDelay` +
        // 1.1 seconds and they stay in step. With a delay of 1, the third letter waits 1.2, pops
        // for 0.2 and waits 0.7.
        letter->run(forever(
            sequence(wait(delay), scaleTo(0.1f, 2), scaleTo(0.1f, 1), wait(animStartDelay + 0.9f - delay))));
    }
    radius == 0 ? placeInARow(length) : placeOnAnArc(length);
}

void QBvextuSprite::placeInARow(float length) {
    float left = -length / 2;
    for (Sprite* letter : letters) {
        // Nine letters 10 wide give a length of 72, so the first is centred at -36 + 5 = -31 and
        // the next at -23.
        letter->setPosition({left + letter->width() / 2, 0});
        left += kAdvance * letter->width();
    }
}

void QBvextuSprite::placeOnAnArc(float length) {
    // The origin is the circle's centre, and angles fall from left to right. With those letters
    // and a radius of 100, the first stands 62 / 200 = 0.31 radians left of the top, and each step
    // is 0.08.
    float angle = kUp + (length - letters.front()->width()) / (2 * radius);
    const Sprite* previous = nullptr;
    for (Sprite* letter : letters) {
        if (previous) angle -= kAdvance * (previous->width() + letter->width()) / 2 / radius;
        letter->setPosition(radius * Point{std::cos(angle), std::sin(angle)});
        letter->setRotation(glm::degrees(kUp - angle));
        previous = letter;
    }
}
