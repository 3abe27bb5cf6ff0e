/*
 * Turns a game's id into that game's scene. The ids must keep step with the `target` table, which
 * is read at id minus one: the jump game is 5, so its target is target[4], 10000. An id outside 1
 * to 8 gives null, so a new game needs its own case.
 */
#include "Classes/minigames/shell/GameList.h"

#include "Classes/minigames/birdfly/MiniGameBirdFlyScene.h"
#include "Classes/minigames/breakout/MiniGameBreakOutScene.h"
#include "Classes/minigames/cardmemory/MiniGameCardMemoryLayer.h"
#include "Classes/minigames/finddiff/MiniGameFindDiffScene.h"
#include "Classes/minigames/fishing/MiniGameFishingScene.h"
#include "Classes/minigames/jump/MiniGameJumpScene.h"
#include "Classes/minigames/sorting/MiniGameSortingScene.h"
#include "Classes/minigames/whackboo/MiniGameWhackBooLayer.h"

Scene* sceneOfGame(int gameId) {
    switch (gameId) {
        case 1: return MiniGameFindDiffScene::scene();
        case 2: return MiniGameCardMemoryLayer::scene();
        case 3: return MiniGameSortingScene::scene();
        case 4: return MiniGameWhackBooLayer::scene();
        case 5: return MiniGameJumpScene::scene();
        case 6: return MiniGameBirdFlyScene::scene();
        case 7: return MiniGameFishingScene::scene();
        case 8: return MiniGameBreakOutScene::scene();
        default: return nullptr;
    }
}
