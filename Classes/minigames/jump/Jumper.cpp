/*
 * Moves the jumper one fixed step a call: gravity lowers speed.y, then the speed is added to the
 * position. Hops, the great leap and boosts from items all work by setting speed.y, with
 * bounceSpeed as the take-off speed.
 */
#include "Classes/minigames/jump/Jumper.h"

#include "Classes/minigames/shell/MiniGameUtil.h"

namespace {

constexpr float kHopSpeed = 8;
constexpr float kJumpSpeed = 9;
constexpr float kGravity = 0.25f;
constexpr const char* kBoing = "WhackBoo_normal.mp3";

std::string poseImage(int pose) {
    return MiniGameUtil::getJumpPath(fmt::format("dh{}.png", pose));
}

}  // namespace

bool Jumper::init() {
    showFile(poseImage(1));
    speed.y = bounceSpeed = dynamicValue(kHopSpeed);
    playPoses(0.1f, {1, 2, 3, 4, 5});
    return true;
}

void Jumper::playPoses(float secondsEach, std::initializer_list<int> poses) {
    std::vector<std::string> files;
    for (const int pose : poses) files.push_back(poseImage(pose));
    run(animate(secondsEach, files));
}

void Jumper::YSpeedUpdate() {
    speed.y -= dynamicValue(kGravity);
    // A hop ends by speed, not by height: from 8, losing 0.25 a frame, -8 is reached in frame 64.
    // The 63 moves before it cancel out, and returning here skips the last one, so the hops don't
    // sink.
    if (!isJumping() && speed.y <= -bounceSpeed) return touchDown();
    // The first falling frame stores the height, later ones keep it, and a boost clears it by
    // turning the speed upward.
    if (isJumping()) apexY = speed.y >= 0 ? 0 : apexY == 0 ? y() : apexY;

    // What leaves at one side comes back at the other.
    const Point next = position() + speed;
    const float width = kMiniGameSizeDevice.width;
    setPosition({next.x > width ? 0 : next.x < 0 ? width : next.x, next.y});
}

void Jumper::touchDown() {
    audio().playEffect(kBoing);
    if (stage == Stage::hopping) {
        speed.y = bounceSpeed;
        return playPoses(0.1f, {1, 2, 3, 4, 5});
    }
    stage = Stage::jumping;
    bounceSpeed = dynamicValue(kJumpSpeed);
    speed.y = 2 * bounceSpeed;
}

void Jumper::boost() {
    speed.y = std::max(speed.y, bounceSpeed);
    playPoses(0.05f, {5, 4, 5});
    audio().playEffect(kBoing);
}

bool Jumper::comfirmGameOver() const {
    return apexY != 0 && std::abs(apexY - y()) > kMiniGameSizeDevice.height;
}
