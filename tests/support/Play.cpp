#include "tests/support/Play.h"

namespace {

constexpr const char* kPlayButton = "ui_start_1.png";
constexpr const char* kStartButton = "ui_tsjm_button_3.png";
constexpr int kFirstMiniGameSpot = 11;

void playFromTitleToLevel(Player& child) {
    child.wait(0.5s).tap(kPlayButton).waitFor(kStartButton);
    child.takeEvents();
    child.tap(kStartButton);
    if (!child.waitUntil([&] { return !child.find(kStartButton); })) {
        throw std::runtime_error("the level's card did not give way to the level");
    }
}

}  // namespace

Visit atLevel(int level) {
    LaunchOptions options;
    for (int passed = 1; passed < level; ++passed) {
        options.stored[fmt::format("LEVEL_{}_PASSED", passed)] = true;
        options.stored[fmt::format("LEVEL_{}_MINI", passed)] = true;
        options.stored["LevelIndexCarIn"] = kFirstMiniGameSpot + passed - 1;
    }
    return {options, playFromTitleToLevel};
}

Visit inScene(std::function<Scene*()> makeScene) {
    return {{}, [makeScene](Player& child) {
                child.takeEvents();
                child.open(makeScene());
            }};
}

Visit onEmptyStage() {
    return inScene(&Scene::create);
}

void host::PrintTo(ScreenSize size, std::ostream* out) {
    *out << size.width << 'x' << size.height;
}
