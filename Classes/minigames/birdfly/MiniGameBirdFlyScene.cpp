/*
 * Wraps the flight in a timed round: it builds the scenery and the flight layer, turns distance
 * into score and pick-ups into time. Running out of time does not end the round but only takes the
 * controls away; the round ends when the bird has landed. Clouds and hills are a fixed set of
 * sprites that are moved ahead again once they leave the window on the left.
 */
#include "Classes/minigames/birdfly/MiniGameBirdFlyScene.h"

namespace {

struct SceneryKind {
    const char* picture;
    int firstNumber, lastNumber;
    bool floats;
};
constexpr std::array<SceneryKind, 2> kSceneryKinds{{{"yun", 1, 3, true}, {"bj", 3, 5, false}}};

}  // namespace

Scene* MiniGameBirdFlyScene::scene() {
    return create()->stageWith({.background = MiniGameUtil::getBirdFlyPath("beijing.png"),
                                .start = Start::tap,
                                .seconds = 20,
                                .bestScoreKey = "GAME_SIX_HIGHSCORE",
                                .storesTies = true});
}

bool MiniGameBirdFlyScene::init() {
    if (!MiniGameBaseLayer::init()) return false;
    // Must exist before the flight layer, which is handed it to scroll along.
    middleLayer = add(Layer::create());
    gameLayer = add(BirdFlyGameLayer::createLevel(middleLayer), 2);
    gameLayer->onPickUp = {this, &MiniGameBirdFlyScene::pickUp};
    LoadMiddleLayer();
    startUpdates();
    return true;
}

void MiniGameBirdFlyScene::Scenery::placeNext(Sprite* piece, int shortestGap, int longestGap) {
    // lastX belongs to the whole row, so each piece lands beyond the one placed before it: from
    // 64, gaps of 100 and 200 give 164 and 364.
    lastX += createRandomInt(shortestGap, longestGap);
    piece->setPosition({lastX, floats ? createRandomInt(192, 288) : 0});
}

void MiniGameBirdFlyScene::LoadMiddleLayer() {
    for (const SceneryKind& kind : kSceneryKinds) {
        // The reference holds only until the next row is added, which may move the rows.
        Scenery& row = scenery.emplace_back(kind.floats, 0.2f * kMiniGameSizeDevice.width);
        for (int count = createRandomInt(3, 5); count > 0; --count) {
            const std::string file =
                fmt::format("{}{}.png", kind.picture, createRandomInt(kind.firstNumber, kind.lastNumber));
            // Clouds are placed by their centre, hills by their bottom edge, which rests at height
            // 0.
            Sprite* piece = addSprite(middleLayer, MiniGameUtil::getBirdFlyPath(file), {}, 0,
                                      {0.5f, kind.floats ? 0.5f : 0});
            row.placeNext(row.pieces.emplace_back(piece), 96, 256);
        }
    }
}

void MiniGameBirdFlyScene::goStart() {
    MiniGame::goStart();
    gameLayer->start();
}

void MiniGameBirdFlyScene::update() {
    if (!isPlaying()) return;
    if (gameLayer->hasLanded()) return endGame();
    CloudAndGrassProcess();
    GameTimeUpdate();
}

void MiniGameBirdFlyScene::CloudAndGrassProcess() {
    for (Scenery& row : scenery) {
        for (Sprite* piece : row.pieces) {
            // Wholly past the left edge of the window.
            if (piece->boxInWindow().right() < 0) row.placeNext(piece, 160, 320);
        }
    }
}

void MiniGameBirdFlyScene::GameTimeUpdate() {
    // The division is cut to a whole number before the factor applies: 1239 points at a factor of
    // 2 give 123 * 2 = 246, which is worth 246 / 40 = 6 coins.
    score = static_cast<int>(gameLayer->distanceFlown() / 10) * scoreFactor();
    if (countFrame()) gameLayer->forbidTouch();
}

void MiniGameBirdFlyScene::pickUp(const BirdFlyElement* element) {
    // A black balloon's bonus is negative and shortens the round.
    frameLimit += element->traits().bonusFrames;
    // The label is never null here, as dark clouds are not reported. Its place is converted from
    // the scrolling layer to this one, so it does not drift off with the sky.
    Sprite* label = addSprite(this, MiniGameUtil::getBirdFlyPath(element->traits().label),
                              gameLayer->toNode(this, element->position()), 2);
    label->run(sequence(moveBy(0.3f, {0, MiniGameCommomBgLayer::riseBelowBar(label, dynamicValue(60))}),
                        fadeOut(0.3f), removeSelf()));
}
