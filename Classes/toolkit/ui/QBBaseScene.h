// What every salon screen derives from: the back key asks the host whether to leave the game, and
// a level can show the gift button that opens the mini-games.
#pragma once

#include "Classes/Prelude.h"

class QBKeyPadScence : public Layer {
public:
    bool init();
    void backKeyPressed() override;
};

class QBBaseScene : public QBKeyPadScence {
public:
    /// A screen's own `init` calls this first. It also frees the pictures of screens that are gone.
    bool init();

    /// Puts the pulsing gift at the right edge of a 320 x 480 layer. To move it, move its parent.
    MenuItem* addMiniGameButton(Node* layer);
    void showMiniGames();
};
