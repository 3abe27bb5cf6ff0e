#include "Classes/minigames/shell/MiniGameCommomBgLayer.h"

#include "Classes/frame/RXAD.h"
#include "Classes/minigames/shell/GameList.h"
#include "Classes/minigames/shell/MiniGamePause.h"
#include "Classes/minigames/shell/MiniGameSharedService.h"
#include "Classes/minigames/shell/ShellParts.h"

using shell::Alignment;

namespace {

constexpr const char* kDigits = "time_";

/// A place in the game bar, which hangs 20 points lower than these fractions say.
Point inBar(float x, float shareOfHeight) {
    return {x, kMiniGameSizeDevice.height * shareOfHeight - dynamicValue(20)};
}

void addTarget(Node* layer, float gameBarHeight) {
    Sprite* plate = shell::addPicture(layer, "targetbar.png", {});
    plate->setPosition(kMiniGameSizeDevice.at(0.5f, 1) -
                       Point{0, dynamicValue(78) + (gameBarHeight + plate->height()) / 2});
    plate->setOpacity(200);
    shell::addNumber(layer, kDigits, targetScore, plate->position() - plate->size().at(0, 0.3f),
                     Alignment::center);
}

}  // namespace

bool MiniGameCommomBgLayer::init(bool showTimer, int startSeconds) {
    RXAD::showAD(true);
    seconds = startSeconds;
    Layer* top = add(fittedLayer(MiniGameUtil::scaleLayerToMiddleTop), 5);
    shell::addBar(top, "ui_ad.png");
    shell::addBar(top, "ui_add.png", dynamicValue(50));
    Node* bar = shell::addBar(top, "gamebar1.png", dynamicValue(70));
    shell::addBarItem(bar, "pause1.png", "pause2.png", 0, {this, &MiniGameCommomBgLayer::Pause})
        ->setY(0.6f * bar->height());

    if (showTimer) {
        Sprite* clock = shell::addPicture(top, "clock.png", {});
        clock->setPosition(inBar(clock->width() / 2, 0.845f));
        timerLabel =
            shell::addNumber(top, kDigits, seconds, inBar(1.05f * clock->width(), 0.82f), Alignment::left);
    }
    shell::addPicture(top, "sc.png", inBar(0.45f * bar->width(), 0.84f));
    scoreLabel = shell::addNumber(top, kDigits, score, inBar(0.55f * bar->width(), 0.82f), Alignment::left);
    if (heldPrize()) addTarget(top, bar->height());
    startUpdates();
    return true;
}

void MiniGameCommomBgLayer::getScoreAndTimer(int secondsLeft, int points) {
    seconds = secondsLeft;
    score = points;
}

void MiniGameCommomBgLayer::showSignedScore(int points) {
    score = points;
    scoreLabel->showNumber(score, Alignment::left);
}

void MiniGameCommomBgLayer::update() {
    if (timerLabel && seconds >= 0) {
        if (seconds < lastTickedSecond) {
            audio().playEffect("counter.mp3");
            lastTickedSecond = seconds;
        }
        timerLabel->showNumber(seconds, Alignment::left);
    }
    if (score >= 0) scoreLabel->showNumber(score, Alignment::left);
}

void MiniGameCommomBgLayer::Pause() {
    audio().stopAllEffects();
    shell::click();
    stage().push(MiniGamePause::scene());
    paused = true;
}
