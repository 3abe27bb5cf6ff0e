#include "tests/minigames/Arcade.h"

#include "Classes/minigames/shell/MiniGameCommomBgLayer.h"
#include "Classes/minigames/shell/MiniGameSharedService.h"

namespace {

Visit followedBy(Visit visit, std::function<void(Player&)> step) {
    return {visit.launch, [first = visit.arrive, step](Player& child) {
                first(child);
                step(child);
            }};
}

Visit forFun() {
    return {{}, [](Player& child) { child.wait(0.5s).tap("pt_play4.png"); }};
}

/// The level has just been passed, so the car drives to the key and the prompt opens.
Visit forKey(int key) {
    LaunchOptions options = atLevel(key).launch;
    options.stored[fmt::format("LEVEL_{}_PASSED", key)] = true;
    options.stored["LevelIndexCarIn"] = key;
    return {options, [](Player& child) {
                child.wait(0.5s).tap("ui_start_1.png").waitFor("ui_mini_an_1.png");
                child.wait(0.5s).tap("ui_mini_an_1.png");
            }};
}

/// The clock if there is one, the score, and the target if there is one.
std::vector<int> hudNumbers(const Player& child) {
    return numbersOn(child.find<MiniGameCommomBgLayer>());
}

}  // namespace

Visit atChooser(int key) {
    return followedBy(key == kForFun ? forFun() : forKey(key),
                      [](Player& child) { child.waitFor(shellPicture("gbar1.png")); });
}

Visit atGame(int game, int key) {
    return followedBy(atChooser(key), [game](Player& child) { openGame(child, game); });
}

Visit playing(int game, int key) {
    return followedBy(atGame(game, key), startGame);
}

int hudScore(const Player& child) {
    return hudNumbers(child).end()[heldPrize() ? -2 : -1];
}

int hudSeconds(const Player& child) {
    return hudNumbers(child).front();
}
