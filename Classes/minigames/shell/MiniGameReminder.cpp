/*
 * Shows the instructions for the picked game and, half a second after the start button is tapped,
 * replaces itself with that game. The bar and the panel live in two layers, fitted to the top and
 * to the middle of the window, which scene() adds beside the page.
 */
#include "Classes/minigames/shell/MiniGameReminder.h"

#include "Classes/frame/RXAD.h"
#include "Classes/minigames/shell/GameList.h"
#include "Classes/minigames/shell/ShellParts.h"
#include "Classes/toolkit/ui/QBBgLayer.h"

Scene* MiniGameReminder::scene(int) {
    MiniGameReminder* page = create();
    page->gameId = globle_GameId;
    // This waits until gameId is set, because init has already run inside create() and the picture
    // names need the number: game 3 uses name3.png and remind3.png.
    page->initReminderLayer();
    // The rays behind the page go with it, at the top.
    Scene* scene = shell::screenOf("tsbg.png", QBBgLayer::kCeiling, page, page->topLayer);
    // Depth 3 lies between the page at 1 and the top layer at 4, so the bar covers the panel where
    // they meet.
    scene->add(page->panelLayer, 3);
    return scene;
}

bool MiniGameReminder::init() {
    RXAD::showAD(false);
    topLayer = fittedLayer(MiniGameUtil::scaleLayerToMiddleTop);
    panelLayer = fittedLayer(MiniGameUtil::scaleLayerToMiddle);
    return MiniGameBaseLayer::init();
}

void MiniGameReminder::initReminderLayer() {
    Node* bar = shell::addBar(topLayer, "tsbar1.png", 0, 5);
    Sprite* plate = shell::addPicture(bar, "gamenamebar.png", {});
    plate->setPosition(plate->size().at(0.5f, 0.9f));
    shell::addOnPanel(plate, fmt::format("name{}.png", gameId), 0.5f, 0.5f);
    shell::addBarItem(bar, "start.png", "start1.png", 0.95f, {this, &MiniGameReminder::closeReminder});

    Sprite* panel = shell::addPicture(panelLayer, "tsbar.png", kMiniGameSizeDevice.at(0.5f, 0.45f));
    shell::addOnPanel(panel, "tips.png", 0.5f, 0.93f);
    shell::addOnPanel(panel, fmt::format("remind{}.png", gameId), 0.5f, 0.5f);
}

void MiniGameReminder::closeReminder() {
    shell::click();
    after(0.5, "start", &MiniGameReminder::closeScene);
}

void MiniGameReminder::closeScene() {
    // Replacing instead of pushing means that leaving the game does not lead back to this page.
    stage().replace(sceneOfGame(gameId));
}
