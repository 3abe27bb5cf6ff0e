#include "Classes/minigames/shell/MiniGameCommomBgLayer.h"

#include "Classes/frame/RXAD.h"
#include "Classes/minigames/shell/GameList.h"
#include "Classes/minigames/shell/MiniGamePause.h"
#include "Classes/minigames/shell/MiniGameSharedService.h"
#include "Classes/minigames/shell/ShellParts.h"

using shell::Alignment;

namespace {

constexpr const char* kDigits = "time_";
constexpr const char* kGameBar = "gamebar1.png";
constexpr float kGameBarDrop = 70;  // below the top of the 320 x 480 layer, under the advert's strip
constexpr const char* kPause = "pause1.png";
constexpr float kPauseLift = 0.6f;  // its middle, in heights of the bar
/// The target's middle lies this many of its heights above the top of the bar's picture, which is clear at
/// the top: so it stands on the bar's band.
constexpr float kTargetStand = 0.1f;

/// A place in the game bar, which hangs 20 points lower than these fractions say.
Point inBar(float x, float shareOfHeight) {
    return {x, kMiniGameSizeDevice.height * shareOfHeight - dynamicValue(20)};
}

// The target stands on the game bar, over the lace: hanging below the bar, it would cover a part of the
// field or the characters in every game.
void addTarget(Node* layer) {
    Sprite* plate = shell::addPicture(layer, "targetbar.png", {});
    plate->setPosition(kMiniGameSizeDevice.at(0.5f, 1) -
                       Point{0, dynamicValue(kGameBarDrop) - kTargetStand * plate->height()});
    plate->setOpacity(200);
    shell::addNumber(layer, kDigits, targetScore, plate->position() - plate->size().at(0, 0.3f),
                     Alignment::center);
}

/// The top of all that the node and its children draw, in the window.
float highestPoint(const Node* node) {
    float top =
        node->imageName().empty() ? -std::numeric_limits<float>::infinity() : node->boxInWindow().top();
    for (const Node* child : node->children()) top = std::max(top, highestPoint(child));
    return top;
}

}  // namespace

bool MiniGameCommomBgLayer::init(bool showTimer, int startSeconds) {
    RXAD::showAD(true);
    seconds = startSeconds;
    Layer* top = add(fittedLayer(MiniGameUtil::scaleLayerToMiddleTop), 5);
    shell::addBar(top, "ui_ad.png");
    shell::addBar(top, "ui_add.png", dynamicValue(50));
    Node* bar = shell::addBar(top, kGameBar, dynamicValue(kGameBarDrop));
    shell::addBarItem(bar, kPause, "pause2.png", 0, {this, &MiniGameCommomBgLayer::Pause})
        ->setY(kPauseLift * bar->height());

    if (showTimer) {
        Sprite* clock = shell::addPicture(top, "clock.png", {});
        clock->setPosition(inBar(clock->width() / 2, 0.845f));
        timerLabel =
            shell::addNumber(top, kDigits, seconds, inBar(1.05f * clock->width(), 0.82f), Alignment::left);
    }
    shell::addPicture(top, "sc.png", inBar(0.45f * bar->width(), 0.84f));
    scoreLabel = shell::addNumber(top, kDigits, score, inBar(0.55f * bar->width(), 0.82f), Alignment::left);
    if (heldPrize()) addTarget(top);
    startUpdates();
    return true;
}

// The bar's picture is clear below its band, and the pause button hangs lowest.
float MiniGameCommomBgLayer::bottomEdge() {
    const float barHeight = pictureSize(MiniGameUtil::getUICommonPath(kGameBar)).height;
    const float pauseHeight = pictureSize(MiniGameUtil::getUICommonPath(kPause)).height;
    const float drop = dynamicValue(kGameBarDrop) + (1 - kPauseLift) * barHeight + pauseHeight / 2;
    return windowSize().height - MiniGameUtil::calculateFitScaleTimes(kMiniGameSizeDevice) * drop;
}

float MiniGameCommomBgLayer::riseBelowBar(Node* label, float rise) {
    const Node* space = label->parent();
    const float scale = space->toWindow({0, 1}).y - space->toWindow({}).y;
    const float room = (bottomEdge() - highestPoint(label)) / scale;
    if (room < 0) label->setY(label->y() + room);
    return std::clamp(room, 0.0f, rise);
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
