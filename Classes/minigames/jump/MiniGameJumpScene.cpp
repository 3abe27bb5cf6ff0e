/*
 * Stacks the sky, the land and the jump layer, then turns the jumper's greatest height into the
 * score each frame until it has fallen too far. The backdrop must exist before the level is
 * created, because the level's follower moves it.
 */
#include "Classes/minigames/jump/MiniGameJumpScene.h"

Scene* MiniGameJumpScene::scene() {
    return create()->stageWith(
        {.start = Start::tap, .bestScoreKey = "GAME_FIVE_HIGHSCORE", .storesTies = true});
}

bool MiniGameJumpScene::init() {
    if (!MiniGameBaseLayer::init()) return false;
    Node* backdrop = add(Node::create(), -1);
    Sprite* sky = addSprite(backdrop, MiniGameUtil::getJumpPath("bj1.png"), {}, 0, kBottomLeft);
    // The texture rectangle set next is 48,000 high, so the picture has to repeat upwards to fill
    // it.
    if (sky->texture()) sky->texture()->setRepeat(false, true);
    sky->setTextureRect({0, 0, sky->width(), JumpGameLayer::kSkyHeight});

    Sprite* land = addSprite(backdrop, MiniGameUtil::getJumpPath("bj3.png"), {}, 0, kBottomLeft);
    land->setScale(kMiniGameSizeDevice.width / land->width(), kMiniGameSizeDevice.height / land->height());

    gameLayer = add(JumpGameLayer::createLevel(backdrop), 1);
    startUpdates();
    return true;
}

void MiniGameJumpScene::goStart() {
    MiniGame::goStart();
    gameLayer->jumper()->start();
}

void MiniGameJumpScene::update() {
    if (state() == State::over) return;
    const Jumper* jumper = gameLayer->jumper();
    // The maximum keeps the score from dropping while the jumper falls.
    score = std::max(score, static_cast<int>(jumper->y() * scoreFactor()));
    if (jumper->isJumping()) showScore();
    if (!jumper->comfirmGameOver()) return;
    // Without this the layer would go on moving the jumper behind the game-over overlay.
    gameLayer->stopUpdates();
    endGame();
}
