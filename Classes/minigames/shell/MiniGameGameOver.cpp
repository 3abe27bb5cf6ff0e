/*
 * Lays a dimmed modal layer with a growing panel over the finished game and waits for OK, which
 * passes control to the game through its delegate.
 */
#include "Classes/minigames/shell/MiniGameGameOver.h"

#include "Classes/frame/RXAD.h"
#include "Classes/minigames/shell/ShellParts.h"

Scene* MiniGameGameOver::scene(MiniGameGameOverDelegate* delegate) {
    return shell::wrapped(build<MiniGameGameOver>(delegate), 1);
}

bool MiniGameGameOver::init(MiniGameGameOverDelegate* game) {
    RXAD::showAD(false);
    delegate = game;
    Node* modal = shell::addModal(this);
    modal->run(fadeTo(0.3f, 150));

    Sprite* panel = shell::addPicture(modal, "newpannel.png", kMiniGameSizeDevice.center());
    shell::addOnPanel(panel, "gameOver.png", 0.5f, 0.8f);
    shell::addOnPanel(panel, "newzi.png", 0.5f, 0.6f);
    shell::addItem(panel, "ok1.png", "ok2.png", 0.3f, {this, &MiniGameGameOver::actionEndCallback});
    panel->setScale(0.01f);
    panel->run(sequence(wait(0.01f), scaleTo(0.3f, 1)));

    // The panel has grown to full size after about 0.31 s, so the advert comes only once it has
    // been seen.
    after(0.7, "advert", &MiniGameGameOver::loadADInterstitial);
    return true;
}

void MiniGameGameOver::actionEndCallback() {
    // The delegate is held weakly: if the game is gone, OK just closes the overlay.
    if (delegate) delegate->ToResult();
    close();
}

void MiniGameGameOver::loadADInterstitial() {
    RXAD::showInterstritial();
}
