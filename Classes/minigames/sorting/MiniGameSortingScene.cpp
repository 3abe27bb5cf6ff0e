/*
 * Runs a 45-second game in which the front picture of a queue is swiped to the side where its box
 * stands. Touches only set a verdict; update() acts it out over the following frames, and new
 * swipes are ignored until that is done. A right verdict sends the front picture to its box, moves
 * the others up and then scores a point, while a wrong one just makes the picture blink. The score
 * in turn decides how many boxes are open.
 */
#include "Classes/minigames/sorting/MiniGameSortingScene.h"

namespace {

constexpr Size kField = kMiniGameSizeDevice;
// The order is that of the box indices: lower left, lower right, upper right, upper left.
// SortDealer::isOnTheRight has to agree with it.
constexpr std::array<Point, SortDealer::kBoxes> kBoxPlaces{kField.at(0.2f, 0.1f), kField.at(0.8f, 0.1f),
                                                           kField.at(0.8f, 0.3f), kField.at(0.2f, 0.3f)};
constexpr Point kFrontOfQueue = kField.at(0.5f, 0.2f);
constexpr int kQueueLength = 4;
constexpr int kFirstBoxTag = 100;

constexpr float kShortestSwipe = 0.1f * kField.width;
constexpr float kSwipesStartLeftOf = 0.4f * kField.height;
constexpr float kVerdictSeconds = 0.25f;
// At 60 frames a second this equals kVerdictSeconds, so the two have to be changed together.
constexpr int kVerdictFrames = 15;

std::string pictureFile(int kind) {
    return MiniGameUtil::getSortingPath(fmt::format("d{}.png", kind));
}

}  // namespace

Scene* MiniGameSortingScene::scene() {
    return create()->stageWith({.background = MiniGameUtil::getUICommonPath("gamebg.png"),
                                .seconds = 45,
                                .bestScoreKey = "GAME_THREE_HIGHSCORE"});
}

bool MiniGameSortingScene::init() {
    if (!MiniGameBaseLayer::init()) return false;
    playLayer = add(fittedLayer(MiniGameUtil::scaleLayerToMiddleTop), 1);
    InitSortArray();
    addSprite(playLayer, MiniGameUtil::getSortingPath("kuang.png"), kFrontOfQueue);
    addBoxes();
    startUpdates();
    watchTouches();
    return true;
}

void MiniGameSortingScene::InitSortArray() {
    for (int slot = 0; slot < kQueueLength; ++slot) SortInitOneActor(slot);
}

void MiniGameSortingScene::SortInitOneActor(int slot) {
    SortActor* actor = queue.emplace_back(playLayer->add(make<SortActor>(), 1));
    // While playing, the new picture is dealt before the point is added, so a box opened by that
    // point can first be dealt at the next right swipe.
    actor->boxIndex = dealer.deal(SortDealer::boxesOpenAfter(score));
    actor->showFile(pictureFile(dealer.kindOf(actor->boxIndex)));
    // Slot 0 is the front, and each further slot lies one picture height higher: for pictures 50
    // high, slot 3 is 150 above the front.
    actor->setPosition(kFrontOfQueue + actor->size().at(0, slot));
}

void MiniGameSortingScene::addBoxes() {
    // All boxes are made at the start, and those not yet open are merely hidden, so opening one
    // later only changes its visibility.
    for (int i = 0; i < SortDealer::kBoxes; ++i) {
        Sprite* box = boxes.emplace_back(
            addSprite(playLayer, MiniGameUtil::getSortingPath("xiangzi.png"), kBoxPlaces[i]));
        box->setTag(kFirstBoxTag + i);
        box->setScale(0.8f);
        addSprite(box, pictureFile(dealer.kindOf(i)), box->size().at(0.5f, 0.4f))->setScale(0.6f);
    }
    showOpenBoxes();
}

void MiniGameSortingScene::showOpenBoxes() {
    for (int i = 0; i < SortDealer::kBoxes; ++i) boxes[i]->setVisible(i < SortDealer::boxesOpenAfter(score));
}

void MiniGameSortingScene::touchesBegan(Touches touches) {
    // The start is kept while a verdict is acted out or the judged touch has not ended.
    if (verdict == Verdict::none && !swipeDone) swipeStart = touches.back().location;
}

void MiniGameSortingScene::touchesMoved(Touches touches) {
    for (const Touch& touch : touches) judge(touch.location.x - swipeStart.x);
}

void MiniGameSortingScene::judge(float swipe) {
    if (!isPlaying() || verdict != Verdict::none || swipeDone) return;
    // The swipe has to be longer than 32 and begin left of x = 192. From 100, moving to 133 counts
    // and moving to 132 does not.
    if (std::abs(swipe) <= kShortestSwipe || swipeStart.x >= kSwipesStartLeftOf) return;

    // Only the side matters, not which of its two boxes is meant. A left box swiped left compares
    // false with false and is right; a right box swiped left is wrong.
    const bool right = SortDealer::isOnTheRight(queue.front()->boxIndex) == (swipe > 0);
    audio().playEffect(right ? fmt::format("slRight{}.mp3", createRandomInt(1, 3)) : "slWrong.mp3");
    verdict = right ? Verdict::right : Verdict::wrong;
    framesActedOut = 0;
    swipeDone = true;
}

void MiniGameSortingScene::update() {
    if (isPlaying()) GameTimeUpdate();
    // Asked again because GameTimeUpdate may just have ended the game.
    if (isPlaying() && verdict != Verdict::none) ChangeSortArray();
}

void MiniGameSortingScene::GameTimeUpdate() {
    if (countFrame()) endGame();
}

void MiniGameSortingScene::ChangeSortArray() {
    // Only the first call after a verdict starts the animation; the later ones just count.
    if (framesActedOut++ == 0) {
        verdict == Verdict::right ? advanceQueue() : queue.front()->run(blink(kVerdictSeconds, 5));
    }
    // Calls 1 to 15 return on the count alone and leave the verdict standing. The 16th clears it,
    // which lets swipes in again, and goes on only if it was right.
    if (framesActedOut <= kVerdictFrames || std::exchange(verdict, Verdict::none) == Verdict::wrong) return;
    queue.front()->removeFromParent();
    queue.pop_front();
    ++score;
    showOpenBoxes();
}

void MiniGameSortingScene::advanceQueue() {
    // The newcomer starts one place behind the last slot, so that it moves up with the others. The
    // queue holds five until the front picture is removed.
    SortInitOneActor(kQueueLength);
    queue.front()->run(together(moveTo(kVerdictSeconds, kBoxPlaces[queue.front()->boxIndex]),
                                scaleTo(kVerdictSeconds, 0.1f)));
    // Each picture heads for the place of the one ahead, so the newcomer ends in slot 3.
    for (std::size_t i = 1; i < queue.size(); ++i)
        queue[i]->run(moveTo(kVerdictSeconds, queue[i - 1]->position()));
}
