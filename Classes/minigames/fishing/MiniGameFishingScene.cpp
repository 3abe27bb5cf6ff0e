#include "Classes/minigames/fishing/MiniGameFishingScene.h"

#include "Classes/minigames/fishing/SeaLife.h"

namespace {

constexpr Size kField = kMiniGameSizeDevice;
constexpr int kFishInTheSea = 5;
constexpr int kMostShells = 2;
constexpr int kBonusSeconds = 5;

}  // namespace

Scene* MiniGameFishingScene::scene() {
    return create()->stageWith({.seconds = 45, .bestScoreKey = "GAME_FISHING_HIGHSCORE"});
}

bool MiniGameFishingScene::init() {
    if (!MiniGameBaseLayer::init()) return false;
    MiniGameUtil::scaleLayerToMiddleBottom(this);
    const bool veryTall = windowSize().height > 960 && !MiniGameUtil::isIpad();
    waterLine = kField.height - dynamicValue(veryTall ? 100 : 150);

    spanWindow(addSprite(this, MiniGameUtil::getFishingPath("sea.png"), kField.at(0.5f, 0), 0, {0.5f, 0}),
               scale());
    spanWindow(
        addSprite(this, MiniGameUtil::getFishingPath("bg.png"), {kField.width / 2, waterLine}, 0, {0.5f, 0}),
        scale());
    rod = add(FishingRod::create(waterLine), 1);
    startUpdates();
    watchTouches();
    return true;
}

void MiniGameFishingScene::goStart() {
    MiniGame::goStart();
    for (int fish = 0; fish < kFishInTheSea; ++fish) addOneFishToScene();
}

void MiniGameFishingScene::touchesBegan(Touches) {
    rod->cast();
}

void MiniGameFishingScene::update() {
    if (!isPlaying()) return rod->stopSoundLagan();
    resumeReelSound();
    --specialFish.framesLeft;
    GameTimeUpdate();
    rod->fishHookUpdate();
    addShelleToScene();
    addBubbleToScene();
}

// The pause button stopped all effects; the reel starts again in the second frame after it.
void MiniGameFishingScene::resumeReelSound() {
    if (!hud->paused || !std::exchange(afterPause, true)) return;
    if (rod->isSounding()) rod->playSoundLagan();
    hud->paused = afterPause = false;
}

void MiniGameFishingScene::GameTimeUpdate() {
    if (countFrame()) endGame();
}

void MiniGameFishingScene::addOneFishToScene() {
    FishTag* fish = add(FishTag::create(rod, waterLine), 2);
    fish->onGone = {this, [this](int points) {
                        addOneFishToScene();
                        land(points);
                    }};
    if (specialFish.framesLeft >= 0) return;
    fish->makeSpecial({this, [this](Point at) {
                           framesPlayed -= kBonusSeconds * kFramesPerSecond;
                           showLabel("j5s.png", at, 60);
                       }});
    specialFish.restart();
}

void MiniGameFishingScene::addShelleToScene() {
    if (--shells.framesLeft >= 0 || shellsPresent >= kMostShells) return;
    shells.restart();
    ++shellsPresent;
    add(ShellTag::create(rod), 2)->onGone = {this, [this](int points) {
                                                 --shellsPresent;
                                                 land(points);
                                             }};
}

void MiniGameFishingScene::addBubbleToScene() {
    if (--bubbles.framesLeft > 0) return;
    bubbles.restart();
    for (int count = createRandomInt(1, 4); count > 0; --count) add(BubbleTag::create(waterLine), 10);
}

// A catch that reaches the boat after time is up comes too late: the HUD has stopped, and the result
// counts no point that the HUD has not shown.
void MiniGameFishingScene::land(int points) {
    if (points == 0 || !isPlaying()) return;
    score += points;
    // Beside the boy, not where the catch lands: rising from there the points would pass his face, and under
    // a low sky stop on it.
    showLabel(fmt::format("j{}.png", points), rod->sternPoint(), 50);
    audio().playEffect("WhackBoo_normal.mp3");
}

void MiniGameFishingScene::showLabel(std::string_view image, Point at, float rise) {
    Sprite* label = addSprite(this, MiniGameUtil::getFishingPath(image), at, 10);
    label->run(sequence(moveBy(0.5f, {0, MiniGameCommomBgLayer::riseBelowBar(label, rise)}), fadeOut(0.5f),
                        removeSelf()));
}
