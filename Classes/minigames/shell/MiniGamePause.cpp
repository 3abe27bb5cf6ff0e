/*
 * Builds the pause page and carries out its three choices by working on the stage's stack of
 * scenes. The page lies on the game and the game on the chooser, so resuming pops one scene,
 * quitting pops two, and restarting pops the page and replaces the game beneath it. The ad is
 * hidden as the page is built, and only resuming brings it back from here.
 */
#include "Classes/minigames/shell/MiniGamePause.h"

#include "Classes/frame/RXAD.h"
#include "Classes/minigames/shell/GameList.h"
#include "Classes/minigames/shell/ShellParts.h"
#include "Classes/toolkit/ui/QBBgLayer.h"

Scene* MiniGamePause::scene() {
    MiniGamePause* page = create();
    return shell::screenOf("gamebg.png", QBBgLayer::kFloor, page, page->topLayer);
}

bool MiniGamePause::init() {
    // Copied at creation, so Restart opens the game that was current when the pause began.
    gameId = globle_GameId;
    RXAD::showAD(false);
    if (!MiniGameBaseLayer::init()) return false;

    topLayer = fittedLayer(MiniGameUtil::scaleLayerToMiddleTop);
    Node* bar = shell::addBar(topLayer, "gamebar1.png", 0, 5);
    Sprite* plate = shell::addOnPanel(bar, "dbar.png", 0.5f, 0);
    plate->setY(0.9f * plate->height());
    shell::addOnPanel(plate, "pause.png", 0.5f, 0.5f);
    shell::addBarItem(bar, "resume1.png", "resume2.png", 0.85f, {this, &MiniGamePause::closePause});

    // The page is not fitted: it spans the window, whose middle is where a modal panel belongs.
    Sprite* panel = shell::addPicture(this, "pbar.png", windowSize().center(), 5);
    shell::addItem(panel, "re1.png", "re2.png", 0.65f, {this, &MiniGamePause::Restart});
    shell::addItem(panel, "quit1.png", "quit2.png", 0.35f, {this, &MiniGamePause::Quit});
    return true;
}

// Half a second, to get the finger back into place.
void MiniGamePause::closePause() {
    shell::click();
    after(0.5, "resume", &MiniGamePause::closePage);
}

void MiniGamePause::closePage() {
    RXAD::showAD(true);
    stage().pop();
}

void MiniGamePause::Restart() {
    shell::click();
    stage().pop();
    // The pop has to come first, or the replace would hit this page and leave the old game below.
    stage().replace(sceneOfGame(gameId));
}

void MiniGamePause::Quit() {
    shell::click();
    stage().pop();
    stage().pop();
}
