#include "Classes/minigames/shell/GameList.h"

#include "Classes/minigames/cardmemory/MiniGameCardMemoryLayer.h"
#include "Classes/minigames/finddiff/MiniGameFindDiffScene.h"
#include "Classes/minigames/sorting/MiniGameSortingScene.h"

Scene* sceneOfGame(int gameId) {
    switch (gameId) {
        case 1: return MiniGameFindDiffScene::scene();
        case 2: return MiniGameCardMemoryLayer::scene();
        case 3: return MiniGameSortingScene::scene();
        default: return nullptr;
    }
}
