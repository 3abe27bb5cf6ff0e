/*
 * Shows a finished game's score and decides where its button leads. With a prize held the panel
 * gives the verdict and the target, otherwise the best score. A win for a prize puts the prize
 * boxes into the running scene; in the other cases the game's scene is popped.
 */
#include "Classes/minigames/shell/MiniGameResult.h"

#include "Classes/frame/RXAD.h"
#include "Classes/minigames/shell/GameList.h"
#include "Classes/minigames/shell/MiniGameBoxScene.h"
#include "Classes/minigames/shell/MiniGameSharedService.h"
#include "Classes/minigames/shell/ShellParts.h"

namespace {

/// The done button waits this long, so that a double tap on OK does not skip the result.
constexpr int kFramesUntilReady = 32;

}  // namespace

Scene* MiniGameResult::scene(int score, int coins, int best) {
    return shell::wrapped(build<MiniGameResult>(score, coins, best), 0);
}

bool MiniGameResult::init(int points, int coinsEarned, int bestScore) {
    RXAD::showAD(false);
    score = points;
    coins = coinsEarned;
    best = bestScore;
    // Reaching the target exactly is enough. This is worked out in free play too, but there both
    // the panel and Quit check for a prize first.
    success = score >= targetScore;
    initResultLayer();
    // Without updates the frame count would stay at 0 and the done button would never respond.
    startUpdates();
    return true;
}

void MiniGameResult::initResultLayer() {
    const bool forAKey = heldPrize();
    const char* scoreDigits = !forAKey ? "whiteNumber_" : success ? "greenNumber_" : "redNumber_";

    Sprite* panel = shell::popUpPanel(shell::addModal(this), "resultBar.png");
    if (forAKey) shell::addOnPanel(panel, success ? "success.png" : "failed.png", 0.5f, 0.85f);
    shell::addOnPanel(panel, "score.png", 0.5f, 0.75f);
    shell::addNumber(panel, scoreDigits, score, panel->size().at(0.5f, 0.6f), shell::Alignment::center);
    shell::addOnPanel(panel, forAKey ? "targetscore.png" : "hs.png", 0.5f, 0.52f);
    shell::addNumber(panel, "whiteNumber_", forAKey ? targetScore : best, panel->size().at(0.5f, 0.38f),
                     shell::Alignment::center);
    shell::addItem(panel, "done1.png", "done2.png", 0.23f, {this, &MiniGameResult::Quit});
}

void MiniGameResult::Quit() {
    // Early taps are dropped without even a click sound.
    if (frames < kFramesUntilReady) return;
    shell::click();
    if (!heldPrize() || !success) return stage().pop();
    removeFromParent();
    // Nothing was popped on this path, so the running scene is still the game's, and the boxes
    // open on top of it.
    stage().runningScene()->add(MiniGameBoxScene::scene(heldPrize()->getBoxNum()), 10);
}
