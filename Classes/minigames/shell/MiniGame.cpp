/*
 * Carries a game through its shared course: stageWith reads the stored best and builds the scene,
 * countFrame runs the clock, endGame brings up the overlay, and the overlay's OK button calls
 * ToResult, which stores the score and shows it.
 */
#include "Classes/minigames/shell/MiniGame.h"

#include "Classes/minigames/shell/MiniGameResult.h"
#include "Classes/toolkit/ui/QBBgLayer.h"

Scene* MiniGame::stageWith(const Setup& setup) {
    bestScoreKey = setup.bestScoreKey;
    storesTies = setup.storesTies;
    best = settings().getInt(bestScoreKey);
    frameLimit = setup.seconds * kFramesPerSecond;

    Scene* scene = Scene::create();
    // Every field stands on the floor of the window, with its background.
    if (!setup.background.empty())
        scene->add(MiniGameBgLayer::layerWithFile(setup.background, QBBgLayer::kFloor), -2);
    scene->add(this);
    hud = scene->add(MiniGameCommomBgLayer::creatUILayer(setup.seconds > 0, setup.seconds), 3);
    switch (setup.start) {
        case Start::countDown: scene->add(MiniGameCountDownLayer::scene(this), kOverlayZ); break;
        case Start::tap: scene->add(MiniGameTapLayer::scene(this), kOverlayZ); break;
        // The HUD is already in place here, so a goStart that runs at once can use it.
        case Start::atOnce: goStart(); break;
    }
    // Hours of mini-games never pass through a salon screen, which would free the last game's pictures.
    pictures().purgeUnused();
    return scene;
}

// Only for a game with a clock: with no seconds set, frameLimit is 0 and the first call reports
// the time as up. Whole seconds are rounded down, so with 30 seconds the first frame shows 1799 /
// 60 = 29.
bool MiniGame::countFrame() {
    ++framesPlayed;
    hud->getScoreAndTimer((frameLimit - framesPlayed) / kFramesPerSecond, score);
    return framesPlayed >= frameLimit;
}

void MiniGame::endGame() {
    // The exchange marks the game as over and gives back the old state, so a repeated call adds no
    // second overlay.
    if (std::exchange(state_, State::over) != State::over)
        parent()->add(MiniGameGameOver::scene(this), kOverlayZ);
}

void MiniGame::ToResult() {
    if (score > best || (storesTies && score == best)) {
        best = score;
        settings().setInt(bestScoreKey, best);
        settings().flush();
    }
    stage().runningScene()->add(MiniGameResult::scene(score, coins(), best), kOverlayZ);
}
