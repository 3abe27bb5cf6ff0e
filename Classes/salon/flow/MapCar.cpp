// The car on the map: it drives or parks as `planCar` says. Points here are in pixels of the map.
#include "Classes/salon/flow/MRB_MiniGameTipLayer.h"
#include "Classes/salon/flow/MRB_SelectLevelScene.h"

namespace {

// For one stretch of road, whatever its length, so the car goes faster on a long one. The two
// points into level 1 take 1.2 seconds, the three into level 3 take 2.4.
constexpr float kSegmentSeconds = 1.2f;

// The picture tells up from down and the mirroring left from right. From {378, 32} to {494, 102}
// the car shows ui_car_1.png unmirrored; a level stretch counts as going up.
void face(Sprite* car, Point from, Point to) {
    car->setTexture(to.y < from.y ? "ui_car_2.png" : "ui_car_1.png");
    car->setScaleX(to.x < from.x ? -1 : 1);
}

}  // namespace

void MRB_SelectLevelScene::moveCar() {
    const int passed = getMaxLevelPassed();
    // The highest level passed is also the number of the key that follows it. With level 2 passed,
    // a car at level 2 drives to spot 2; a car at that spot drives on to level 3 once key 2 is
    // won.
    const CarPlan plan = planCar(carPlace(), passed, bMiniGameLevelUnlocked(passed));
    switch (plan.move) {
        case CarPlan::Move::parkAtLevel: return displayCarwithOutMove(plan.number);
        case CarPlan::Move::parkAtMiniGame: return displayCarInMiniGamewithOutMove(plan.number);
        case CarPlan::Move::driveToLevel: return carStartMove(plan.number);
        case CarPlan::Move::driveToMiniGame: return carMoveToMiniGame(plan.number);
    }
}

void MRB_SelectLevelScene::carStartMove(int targetLevel) {
    currentLevelIndex = targetLevel - 1;
    segmentCount = 0;
    blinkLevel(targetLevel);
    const auto road = roadInto(targetLevel);
    // A road has at least two points, so the first stretch is there for any level from 1 to 6.
    driveCar(road[0], road[1], &MRB_SelectLevelScene::carAutoMoveToTargetCall);
}

void MRB_SelectLevelScene::carAutoMoveToTargetCall() {
    // The count goes up first, as the car has just reached the next point. On a road of three
    // points, two are left after the first stretch and make another; then one is left, and the car
    // has arrived.
    const auto roadAhead = roadInto(currentLevelIndex + 1).subspan(++segmentCount);
    if (roadAhead.size() > 1)
        return driveCar(roadAhead[0], roadAhead[1], &MRB_SelectLevelScene::carAutoMoveToTargetCall);
    setCarMoving(false);
    // Stored on arrival and not before, so a drive that was broken off is planned afresh when the
    // map next comes up.
    storeCarPlace(currentLevelIndex + 1);
    goToLevelScene();
}

void MRB_SelectLevelScene::carMoveToMiniGame(int spot) {
    currentLevelIndex = spot - 1;
    driveCar(levelPointDisplayArray[spot - 1], miniGamePointDisplayArray[spot - 1],
             &MRB_SelectLevelScene::carMoveToMiniGameCallBack);
}

void MRB_SelectLevelScene::carMoveToMiniGameCallBack() {
    const int spot = currentLevelIndex + 1;
    setCarMoving(false);
    storeCarPlace(kMiniGameSpots + spot);
    MRB_MiniGameTipLayer::open(spot);
}

void MRB_SelectLevelScene::displayCarwithOutMove(int level) {
    if (getMaxLevelPassed() < kLevelCount) blinkLevel(level);
    // The last two points make the parked car face the way it would after driving in.
    const auto lastStretch = roadInto(level).last(2);
    parkCar(lastStretch[0], lastStretch[1]);
}

void MRB_SelectLevelScene::displayCarInMiniGamewithOutMove(int spot) {
    parkCar(levelPointDisplayArray[spot - 1], miniGamePointDisplayArray[spot - 1]);
}

void MRB_SelectLevelScene::driveCar(Point from, Point to, void (MRB_SelectLevelScene::*onArrival)()) {
    setCarMoving(true);
    face(carSprite, from, to);
    // An earlier drive still running would pull at the car as well and call its own arrival.
    carSprite->stopActions();
    carSprite->setPosition(from * mapScale);
    carSprite->run(sequence(moveTo(kSegmentSeconds, to * mapScale), call(this, onArrival)));
}

// The spots take no touch during a drive: a finger put down then and lifted after the car has arrived would
// open a second prompt over the one that the arrival opens.
void MRB_SelectLevelScene::setCarMoving(bool moving) {
    isCarMoving = moving;
    spotMenu->setEnabled(!moving);
}

void MRB_SelectLevelScene::parkCar(Point cameFrom, Point at) {
    face(carSprite, cameFrom, at);
    carSprite->setPosition(at * mapScale);
}

void MRB_SelectLevelScene::blinkLevel(int level) {
    // An icon may still be blinking from an earlier visit, and two animations would then change
    // its picture in turn.
    levelIcon(level)->stopActions();
    levelIcon(level)->run(forever(animate(0.2f, {levelImage(level, false), levelImage(level, true)})));
}
