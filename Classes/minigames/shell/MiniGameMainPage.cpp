#include "Classes/minigames/shell/MiniGameMainPage.h"

#include "Classes/frame/RXAD.h"
#include "Classes/minigames/shell/GameList.h"
#include "Classes/minigames/shell/MiniGameReminder.h"
#include "Classes/minigames/shell/MiniGameSharedService.h"
#include "Classes/minigames/shell/ShellParts.h"
#include "Classes/toolkit/ui/QBBgLayer.h"

Scene* MiniGameMainPage::scene(int, bool keepPrize) {
    if (!keepPrize) MiniGameSharedService::getGameInstance()->propInfo = nullptr;
    MiniGameMainPage* page = create();
    return shell::screenOf("bg.png", QBBgLayer::kFloor, page, page->topLayer);
}

bool MiniGameMainPage::init() {
    RXAD::showAD(false);
    if (!MiniGameBaseLayer::init()) return false;
    topLayer = fittedLayer(MiniGameUtil::scaleLayerToMiddleTop);
    Node* bar = shell::addBar(topLayer, "bar1.png", 0, 5);
    shell::addOnPanel(bar, heldPrize() ? "hua1.png" : "hua2.png", 0, 0.65f)->setAnchor({0, 0.5f});

    // Ahead of the grid, or a cell that is scrolled under the bar would take the tap.
    MenuItem* close =
        shell::addBarItem(bar, "x1.png", "x2.png", 0.85f, {this, &MiniGameMainPage::closeMainPage});
    close->parent()->takeTouches(CellGrid::kTouchPriority - 1, Swallow::yes);
    startUpdates();
    return true;
}

// The grid goes into the running scene, which this only is from its first frame on.
void MiniGameMainPage::update() {
    stopUpdates();
    MiniGameScrollView::showPopupScrollViewWithDelegate(this);
}

int MiniGameMainPage::numberOfCellInScrollView(MiniGameScrollView*) {
    return kGameCount;
}

MenuItem* MiniGameMainPage::itemInScrollViewAtIndex(MiniGameScrollView*, int index) {
    MenuItem* cell = shell::makeItem("gbar1.png", "gbar2.png",
                                     {this, &MiniGameMainPage::selectCellInScrollItemMenuCallFunc});
    cell->setTag(index + 1);
    shell::addOnPanel(cell, fmt::format("game{}.png", cell->tag()), 0.5f, 0.5f);
    return cell;
}

// Back from a game, the chooser takes a pick or a close again.
void MiniGameMainPage::enterStage() {
    picking = false;
    MiniGameBaseLayer::enterStage();
}

void MiniGameMainPage::selectCellInScrollItemMenuCallFunc(MenuItem* cell) {
    if (closing) return;
    picking = true;
    shell::click();
    globle_GameId = cell->tag();
    targetScore = target[globle_GameId - 1];
    stage().push(MiniGameReminder::scene(globle_GameId));
}

// The close waits a moment, and a game pushed in that moment would leave it waiting off the stage, to pop
// the chooser when the child comes back from the game.
void MiniGameMainPage::closeMainPage(MenuItem* sender) {
    if (picking) return;
    closing = true;
    sender->setEnabled(false);
    shell::click();
    after(0.01, "back", &MiniGameMainPage::goBack);
}

void MiniGameMainPage::goBack() {
    stage().pop();
    RXAD::endFlurryTimedEvent("MiniGames");
}
