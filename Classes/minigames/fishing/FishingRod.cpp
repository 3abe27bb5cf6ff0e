/*
 * Moves a hook on a line through three states: it swings, runs out when cast, and is reeled in
 * after a catch or on leaving the field. fishHookUpdate takes one step per call and then puts the
 * hook at the line's new end. Prey asks canHook, calls reelIn and follows the hook for as long as
 * the rod is reeling.
 */
#include "Classes/minigames/fishing/FishingRod.h"

#include "Classes/minigames/shell/MiniGameCommomBgLayer.h"
#include "Classes/minigames/shell/MiniGameUtil.h"

namespace {

constexpr Size kField = kMiniGameSizeDevice;
constexpr float kWidestSwing = 60;
/// The line is its picture, stretched; it grows by one picture's height a frame.
constexpr float kRestingStretch = 25;
/// In shares of the boat's picture: where a catch lands, and a place just past the stern, clear of the boy's
/// head for the widest label.
constexpr Point kLanding{0.4f, 0.2f};
constexpr Point kStern{1.1f, 0.2f};

}  // namespace

bool FishingRod::init(float waterLine) {
    Sprite* boat = addSprite(this, MiniGameUtil::getFishingPath("chuan.png"), {}, 0, kBottomLeft);
    boat->setPosition({kField.width / 2, waterLine - 0.2f * boat->height()});
    boatPoint_ = boat->position() + boat->size().at(kLanding.x, kLanding.y);
    sternPoint_ = boat->position() + boat->size().at(kStern.x, kStern.y);

    const Point rodTip{kField.width / 2 + dynamicValue(2), waterLine + 0.63f * boat->height()};
    line = addSprite(this, MiniGameUtil::getFishingPath("xian.png"), rodTip, 1, {0.5f, 1});
    line->setScaleY(kRestingStretch);
    hook_ = addSprite(this, MiniGameUtil::getFishingPath("gou.png"), {}, 1, {0.5f, 1});
    placeHook();
    // Read only after placeHook, while the line hangs straight down. Reeling ends when the hook
    // rises above this height.
    restY = hook_->y();
    lineSpeed = dynamicValue(1);
    return true;
}

void FishingRod::cast() {
    if (state == State::swinging) state = State::casting;
}

void FishingRod::fishHookUpdate() {
    switch (state) {
        case State::swinging:
            line->setRotation(line->rotation() + swing);
            if (std::abs(line->rotation()) >= kWidestSwing) swing = -swing;
            break;
        case State::casting:
            line->setScaleY(line->scaleY() + lineSpeed);
            // A missed cast turns back at the sides or the bottom. caught is still false, so the
            // hook can catch something on its way up.
            if (hook_->x() < 0 || hook_->x() > kField.width || hook_->y() < 0) state = State::reeling;
            break;
        case State::reeling:
            line->setScaleY(line->scaleY() - lineSpeed);
            // This tests the hook's height, not the stretch. At 60 degrees, where the cosine is
            // 0.5, the hook passes restY with the stretch just under 50 instead of 25.
            if (hook_->y() <= restY) break;
            state = State::swinging;
            lineSpeed = dynamicValue(1);
            // Frees the hook for the next cast, even if the last catch is still flying to the
            // boat.
            caught = false;
            stopSoundLagan();
            break;
    }
    placeHook();
}

// The line hangs from its top end and turns clockwise. At 30 degrees the hook is half the line's
// length to the left and 0.87 of it below.
void FishingRod::placeHook() {
    const float angle = glm::radians(line->rotation());
    hook_->setPosition(line->position() -
                       Point{std::sin(angle), std::cos(angle)} * (line->height() * line->scaleY()));
    hook_->setRotation(line->rotation());
}

bool FishingRod::canHook(const Node* prey) const {
    return state != State::swinging && !caught && prey->box().meets(hook_->box());
}

void FishingRod::reelIn(bool heavy) {
    caught = true;
    state = State::reeling;
    lineSpeed = dynamicValue(heavy ? 0.5f : 1);
    playSoundLagan();
}

// On a screen with little sky the catch is handed over lower, so that it never turns behind the top bar.
ActionPtr FishingRod::flightToBoat(const Node* prey, float lastScale) const {
    constexpr float kHandOverScale = 0.6f;
    Point handOver = line->position() + kField.at(-0.1f, 0.1f);
    // Half the diagonal, because the catch turns and a corner may point straight up: 60 by 80 at
    // scale 0.6 reaches 30.
    const float reach = kHandOverScale * glm::length(Point{prey->size().width, prey->size().height}) / 2;
    handOver.y = std::min(handOver.y, fromWindow({0, MiniGameCommomBgLayer::bottomEdge()}).y - reach);
    return sequence(together(moveTo(1, handOver), scaleTo(1, kHandOverScale), rotateBy(1, 360)),
                    together(moveTo(1, boatPoint_), scaleTo(1, lastScale), rotateBy(1, 480)));
}

// Starts the sound afresh every two seconds, until stopSoundLagan stops the timer.
void FishingRod::playSoundLagan() {
    audio().stopEffect(reelSound);
    reelSound = audio().playEffect("lagan.mp3");
    every(2, "reel", &FishingRod::playSoundLagan);
}

void FishingRod::stopSoundLagan() {
    audio().stopEffect(std::exchange(reelSound, 0));
    stopTimer("reel");
}
