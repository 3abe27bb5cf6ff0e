/*
 * Runs one round over nine items in a three by three grid. A timer asks the planner for an order,
 * createWhack hands it out piece by piece to idle items, and a tap comes back through
 * selectCardItemMenuCallFunc to be scored. Two clocks run side by side: framesPlayed decides the
 * end and is moved by clocks and bombs, while secondsPlayed only counts up and tells the planner
 * how far the round has come.
 */
#include "Classes/minigames/whackboo/MiniGameWhackBooLayer.h"

#include "Classes/frame/RXAD.h"

namespace {

constexpr Point kHolePitchInArtPixels{200, 185};

}  // namespace

Scene* MiniGameWhackBooLayer::scene() {
    MiniGameWhackBooLayer* game = create();
    Scene* scene = game->stageWith({.background = MiniGameUtil::getUICommonPath("gamebg.png"),
                                    .seconds = 45,
                                    .bestScoreKey = "GAME_FOUR_HIGHSCORE"});
    game->setZ(4);  // what pops out of the top row shows over the HUD
    return scene;
}

bool MiniGameWhackBooLayer::init() {
    if (!MiniGameBaseLayer::init()) return false;
    RXAD::showAD(true);
    MiniGameUtil::scaleLayerToMiddleBottom(this);
    initAllCardItem();
    startUpdates();
    every(1.2, "order", &MiniGameWhackBooLayer::createWhack);
    every(1.0, "second", &MiniGameWhackBooLayer::updateTime);
    return true;
}

void MiniGameWhackBooLayer::initAllCardItem() {
    const Point pitch = kHolePitchInArtPixels * dynamicValue(sizeScale);
    for (int index = 0; index < 9; ++index) {
        // Index 5 is column 2 of row 1, so its factors are {1, 0}; index 0 gives {-1, 1}.
        const Point place = kMiniGameSizeDevice.at(0.5f, 0.4f) + pitch * Point{index % 3 - 1, 1 - index / 3};
        Sprite* hole = addSprite(this, MiniGameUtil::getWhackBooPath("dong2.png"), place);
        auto* item = MiniGameWhackItem::createCardItem(
            hole->size().at(0.5f, 0.25f), {this, &MiniGameWhackBooLayer::selectCardItemMenuCallFunc});
        item->setTag(index + 1);
        // At 1 the item lies above the hole but behind the front picture at 2, which covers it
        // where they overlap.
        hole->add(Menu::create({items.emplace_back(item)}), 1);
        addSprite(hole, MiniGameUtil::getWhackBooPath("dong1.png"), hole->size().center(), 2);
    }
}

void MiniGameWhackBooLayer::update() {
    if (!isPlaying()) return;
    countFrame();
    if (frameLimit - framesPlayed < kFramesPerSecond) endGame();  // as soon as the clock shows 0
}

void MiniGameWhackBooLayer::updateTime() {
    if (isPlaying()) ++secondsPlayed;
}

void MiniGameWhackBooLayer::createWhack() {
    if (!isPlaying()) return;
    const WhackOrder order = planner.plan(secondsPlayed);
    for (const whackType kind : {kCoin, kDoubleCoin, kArmouredCoin, kClock, kBomb}) {
        for (int count = order[kind]; count > 0; --count) initWhackType(kind);
    }
}

void MiniGameWhackBooLayer::initWhackType(whackType kind) {
    std::vector<MiniGameWhackItem*> free;
    for (MiniGameWhackItem* item : items) {
        if (!item->isBusy()) free.push_back(item);
    }
    // goOut makes the item busy at once, so the next piece of the same order goes elsewhere. With
    // all nine busy the piece is dropped, though the planner has already counted it.
    if (!free.empty()) free[chance::next48() % std::ssize(free)]->goOut(kind, secondsPlayed);
}

void MiniGameWhackBooLayer::selectCardItemMenuCallFunc(MenuItem* sender) {
    auto* item = static_cast<MiniGameWhackItem*>(sender);
    if (!isPlaying() || !item->isUp()) return;
    // The first tap on armour earns nothing; the item stays up for a second one.
    if (item->breakArmour()) {
        audio().playEffect("WhackBoo_baohu.mp3");
        return;
    }
    audio().playEffect(item->traits().sound);
    // A clock's 5 takes five seconds off the time played, a bomb's -5 adds them.
    framesPlayed -= item->traits().bonusSeconds * kFramesPerSecond;
    score += item->traits().points;
    hud->showSignedScore(score);  // bombs can take it below zero
    item->bSelectedAndFadeOut();
}
