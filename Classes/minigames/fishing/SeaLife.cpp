/*
 * Moves the animals and bubbles in the water. Prey roams in its own way until getHooked stores a
 * haul; from then on it follows the hook while the rod is reeling, flies to the boat and leaves
 * with its points. Bubbles take no part in this: they rise to a height of their own and fade.
 */
#include "Classes/minigames/fishing/SeaLife.h"

#include "Classes/minigames/shell/MiniGameUtil.h"

namespace {

constexpr Size kField = kMiniGameSizeDevice;
constexpr int kLastSmallFish = 5;
constexpr int kFramesUntilAShellOpens = 90;

float tenths(int low, int high) {
    return static_cast<float>(createRandomInt(low, high)) / 10;
}

template <class... Numbers>
std::string seaPicture(fmt::format_string<Numbers...> name, Numbers&&... numbers) {
    return MiniGameUtil::getFishingPath(fmt::format(name, std::forward<Numbers>(numbers)...));
}

}  // namespace

void Prey::joinSea(FishingRod* angler) {
    rod = angler;
    startUpdates();
}

void Prey::update() {
    if (!haul) return roam();
    if (rod->isReeling()) return setPosition(rod->hook()->position() - Point{0, haul->drop});
    // Stopped first, so that the flight is started only once.
    stopUpdates();
    setRotation(0);
    run(sequence(rod->flightToBoat(this, haul->landingScale), call(this, [this] { leave(haul->points); })));
}

// reelIn has to put the rod into reeling, or the next update would take the catch for landed and
// start its flight at once.
void Prey::getHooked(int worth, bool heavy, float drop, float landingScale) {
    haul = {worth, drop, landingScale};
    rod->reelIn(heavy);
}

void Prey::leave(int points) {
    removeFromParent();
    onGone(points);
}

bool FishTag::init(FishingRod* angler, float waterLine) {
    joinSea(angler);
    number = createRandomInt(1, 16);
    showFile(seaPicture("y{}.png", number));
    const bool swimsLeft = createRandomInt(0, 9) < 5;
    speed = dynamicValue(1 + tenths(0, 10)) * (swimsLeft ? -1 : 1);
    setY(createRandomInt(static_cast<int>(0.1f * kField.height), static_cast<int>(waterLine - 2 * height())));
    // At most one and a half widths outside the field. roam gives up beyond two, so a new fish is
    // not removed before it has swum in.
    const float outside = (1 + tenths(0, 5)) * width();
    setX(swimsLeft ? kField.width + outside : -outside);
    setScaleX(swimsLeft ? 1 : -1);
    setAnchor({0.3f, 0.5f});
    return true;
}

// Call this after init, since speed already has to carry the direction. The number stays, and with
// it the worth. The pace becomes 2.1, where an ordinary fish has 1 to 2.
void FishTag::makeSpecial(Callback<Point> callback) {
    onSpecialHooked = std::move(callback);
    const int look = createRandomInt(11, 12);
    std::vector<std::string> frames;
    for (int frame = 1; frame <= 4; ++frame) frames.push_back(seaPicture("y{}_{}.png", look, frame));
    showFile(frames.front());
    run(forever(animate(0.1f, frames)));
    speed = std::copysign(dynamicValue(2.1f), speed);
}

void FishTag::roam() {
    setX(x() + speed);
    if (x() < -2 * width() || x() > kField.width + 2 * width()) return leave(0);
    if (!rod->canHook(this)) return;

    // Numbers 1 to 5 bring 2 points; 6 to 16 bring 5 and come up slowly.
    const bool big = number > kLastSmallFish;
    getHooked(big ? 5 : 2, big, rod->hook()->height(), 0.1f);
    stopActions();
    // Undoes the mirroring of a fish that swims right. The picture faces left, so the quarter turn
    // clockwise then points the head up at the hook.
    setScaleX(1);
    setRotation(rod->hook()->rotation() + 90);
    onSpecialHooked(position());
}

bool ShellTag::init(FishingRod* angler) {
    joinSea(angler);
    showFile(seaPicture("beike1.png"));
    lifetime = 60 * createRandomInt(4, 6);
    setX(kField.width * tenths(2, 8));
    setY(kField.height * chance::unit48() / 10 + dynamicValue(25));
    run(fadeIn(1.5f));
    return true;
}

void ShellTag::roam() {
    if (++age >= lifetime) {
        // Without updates a fading shell can no longer be hooked.
        stopUpdates();
        stopActions();
        return run(sequence(fadeOut(1.5f), call(this, [this] { leave(0); })));
    }
    // Tested for equality so that the loop starts once. The shortest life is 240 frames, so a
    // shell opens well before it goes.
    if (age == kFramesUntilAShellOpens) {
        std::vector<std::string> frames;
        for (const int opening : {1, 2, 3, 2, 1}) frames.push_back(seaPicture("beike{}.png", opening));
        run(forever(animate(0.5f, frames)));
    }
    if (age >= kFramesUntilAShellOpens && rod->canHook(this)) getHooked(10, false, 0, 0.2f);
}

bool BubbleTag::init(float waterLine) {
    showFile(seaPicture("pao.png"));
    setPosition({kField.width * tenths(2, 8), -height()});
    setScale(tenths(0, 10));
    stopY = waterLine - dynamicValue(createRandomInt(30, 100)) - height();
    // This rise has no end of its own; update stops it at stopY.
    run(forever(moveBy(0.5f, {0, dynamicValue(30) * (1 + tenths(0, 10))})));
    startUpdates();
    return true;
}

void BubbleTag::update() {
    if (y() < stopY) return;
    stopUpdates();
    stopActions();
    run(sequence(fadeOut(1), removeSelf()));
}
