/*
 * Brings gifts about by placing balls, bricks' breakers and gifts directly, then letting single
 * frames pass so that the game itself handles each meeting.
 */
#include "tests/minigames/BreakOutMoves.h"

#include "Classes/minigames/breakout/MiniGameBreakOutScene.h"

void waitWithBallsHeld(Player& child, int frames) {
    while (frames-- > 0) {
        for (Ball* ball : child.all<Ball>()) ball->setPosition({160, 100});
        child.tick();
    }
}

bool knockOut(Player& child, const char* gift) {
    while (!child.sees(gift) && child.all<Brick>().size() > 10) {
        // Moves just one ball; any others fly on and may be lost meanwhile.
        child.find<Ball>()->setPosition(child.all<Brick>().back()->position());
        child.tick();
    }
    return child.sees(gift);
}

void catchGift(Player& child, const char* gift) {
    child.get(gift)->setPosition(child.find<Plate>()->position() + Point{0, 15});
    waitWithBallsHeld(child, 1);
}
