// salon-bench: what each screen costs in play, in bare GL frames measured in the same run, and what
// launch and memory cost beside a bare program's. For the screens that can go on for ever, it compares a
// frame after ten minutes with one after ten seconds.
//
//     salon-bench [SCREEN]
#include <fmt/core.h>

#include "Classes/minigames/shell/MiniGame.h"
#include "bench/BareFrame.h"
#include "bench/Measure.h"
#include "engine/core/Print.h"
#include "engine/render/Renderer.h"
#include "tests/support/Screens.h"

using engine::print;
using engine::Stream;
using host::Player;

namespace {

constexpr int kFramesPerScreen = 600;
constexpr int kFramesOfAChange = 3;  // some screens finish building in their first frames
constexpr std::array kLongRuns{"Doodle", "Jumper", "BirdFlight"};

double bareFrameMilliseconds() {
    const host::OffscreenSurface surface{kBenchWidth, kBenchHeight};
    const BareFrame frame;
    std::vector<double> times(300);
    for (double& time : times) time = millisecondsFor([&] { frame.draw(); });
    return median(times);
}

bool gameIsOver(const Player& child) {
    const auto* game = child.find<MiniGame>();
    return game && game->state() == MiniGame::State::over;
}

/// A mini-game that ends is started again, so that all the frames are frames of play.
std::vector<double> timePlay(Player& child, const Screen& screen, int frames) {
    std::vector<double> times;
    for (int frame = 0; frame < frames; ++frame) {
        if (gameIsOver(child)) {
            screen.visit(child);
            child.tickAndPaint();
        }
        times.push_back(millisecondsFor([&] {
            if (screen.play) screen.play(child, frame);
            child.tickAndPaint();
        }));
    }
    return times;
}

void printRow(const Screen& screen) {
    const double unit = bareFrameMilliseconds();
    Player child;
    screen.approach(child);
    child.tickAndPaint();
    const double change = millisecondsFor([&] {
        screen.enter();
        for (int frame = 0; frame < kFramesOfAChange; ++frame) child.tickAndPaint();
    });
    for (int frame = 0; frame < screen.warmUp.count() * 60; ++frame) child.tickAndPaint();
    if (screen.begin) screen.begin(child);
    const long passesBefore = renderer().totals().passes;
    const auto times = timePlay(child, screen, kFramesPerScreen);
    print(Stream::output, "{:16}{:8.1f}{:8.1f}{:8.0f}{:8}{:8}{:10.2f}\n", screen.name, median(times) / unit,
          percentile(times, 0.99) / unit, change / unit, child.stats().drawCalls,
          renderer().totals().passes - passesBefore, unit);
}

/// One unbroken game. Only the frames that are timed go to the window.
void printLongRun(const Screen& screen) {
    const double unit = bareFrameMilliseconds();
    Player child;
    screen.visit(child);
    print(Stream::output, "{:16}", screen.name);
    for (const int seconds : {10, 580}) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            screen.play(child, frame);
            child.tick();
            if (gameIsOver(child)) throw std::runtime_error(screen.name + " ended too soon");
        }
        child.tickAndPaint();
        const double time = median(timePlay(child, screen, kFramesPerScreen));
        print(Stream::output, "{:8.1f}{:8}", time / unit, child.stats().objects);
    }
    print(Stream::output, "\n");
}

void tour() {
    Player child;
    for (const Screen& screen : allScreens()) {
        screen.visit(child);
        timePlay(child, screen, 130);
    }
}

// These come first: a child process starts out with the memory figure of the one that made it.
void printLaunchAndMemory() {
    std::vector<double> bareTimes, gameTimes;
    ProgramCost bare{};
    for (int run = 0; run < 9; ++run) {
        bare = costOfRunning("salon-bench-bare");
        bareTimes.push_back(bare.milliseconds);
        gameTimes.push_back(costOfRunning("salon-bench", "--launch").milliseconds);
    }
    const double peak = costOfRunning("salon-bench", "--tour").peakMegabytes;
    print(Stream::output, "Launch to the title: {:.2f} times the bare program's ({:.0f} ms, {:.0f} ms)\n",
          median(gameTimes) / median(bareTimes), median(gameTimes), median(bareTimes));
    print(Stream::output, "Peak memory of a tour: {:.2f} times the bare program's ({:.0f} MB, {:.0f} MB)\n\n",
          peak / bare.peakMegabytes, peak, bare.peakMegabytes);
}

}  // namespace

int main(int argc, char** argv) try {
    engine::settleStandardStreams();
    host::noteProgramName(argv[0]);
    const std::string only = argc > 1 ? argv[1] : "";
    engine::witness().logged = [](std::string_view) {};
    if (only == "--launch") return Player{}.tickAndPaint(), 0;
    if (only == "--tour") return tour(), 0;

    if (only.empty()) printLaunchAndMemory();
    auto screens = allScreens();
    std::erase_if(screens, [&](const Screen& screen) { return !only.empty() && only != screen.name; });

    print(Stream::output, "{:16}{:>8}{:>8}{:>8}{:>8}{:>8}{:>10}\n", "in bare frames", "median", "99%",
          "change", "draws", "passes", "unit, ms");
    for (const Screen& screen : screens) printRow(screen);

    std::erase_if(screens, [](const Screen& screen) { return !std::ranges::count(kLongRuns, screen.name); });
    if (screens.empty()) return 0;
    print(Stream::output, "\n{:16}{:>8}{:>8}{:>8}{:>8}\n", "median after", "10 s", "objects", "10 min",
          "objects");
    for (const Screen& screen : screens) printLongRun(screen);
    return 0;
} catch (const std::exception& error) {
    print(Stream::error, "salon-bench: {}\n", error.what());
    return 1;
}
