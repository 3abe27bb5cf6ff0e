// The salon program itself: in a window under a virtual X server, and on machines where it cannot run.
#include "host/headless/TemporaryFolder.h"
#include "tests/host/VirtualDesktop.h"
#include "tests/support/Play.h"
#include "tests/support/System.h"

#include <fmt/format.h>

#include <cstring>
#include <set>

using namespace testing;

namespace {

struct DesktopProgram : Test {
    const std::string package = host::builtPackage();
    host::TemporaryFolder folder;
    ScopedVariable data{"XDG_DATA_HOME", folder.path()};
    ScopedVariable x11{"DISPLAY", {}}, wayland{"WAYLAND_DISPLAY", {}}, driver{"SDL_VIDEODRIVER", {}};
    ScopedVariable noSound{"SDL_AUDIODRIVER", "none"};
    // The X and GL client libraries keep memory to the end. The headless tests watch the game's own.
    ScopedVariable sanitiser{"ASAN_OPTIONS", "detect_leaks=0"};
};

void expectOneLine(const ProgramResult& salon, const std::string& about) {
    EXPECT_EQ(salon.status, 1);
    EXPECT_THAT(linesOf(salon.out + salon.err), ElementsAre(AllOf(StartsWith("salon: "), HasSubstr(about))));
}

TEST_F(DesktopProgram, SaysInOneLineWhatItLacks) {
    expectOneLine(runProgram({SALON_PROGRAM, "--package", package}), "no display");
    expectOneLine(runProgram({SALON_PROGRAM, "--package", folder.path()}), "pictures and sounds are not in");

    const ScopedVariable noEgl{"__EGL_VENDOR_LIBRARY_FILENAMES", "/nowhere.json"};
    expectOneLine(
        runProgram(onOwnXServer(folder.path(), {SALON_PROGRAM, "--package", package}, "-extension GLX")),
        "no OpenGL ES 2");
}

TEST_F(DesktopProgram, NamesTheWordThatIsWrongBeforeTheUsageAndGivesHelpWhenAsked) {
    const struct {
        std::vector<std::string> words;
        std::string reason;
    } wrong[] = {
        {{"--bogus"}, "\"--bogus\" is not an option"},
        {{"--log-host", "stray"}, "\"stray\" is not an option"},
        {{"--data"}, "--data needs a folder"},
        {{"--data", ""}, "--data needs a folder"},
        {{"--package", "", "--data", "x"}, "--package needs a folder"},
        {{"--data", "--help"}, "--data needs a folder, not \"--help\""},
        {{"--package", "-h"}, "--package needs a folder, not \"-h\""},
        {{"--data", "--log-host"}, "--data needs a folder, not \"--log-host\""},
    };
    // With the pictures and sounds found, a folder taken from the words would be made before the display is
    // looked for: under its own name in the working folder, or as the usual data folder. Each run has one
    // folder for both, which it leaves empty.
    const auto run = [this](const std::vector<std::string>& words) {
        std::vector<std::string> command{SALON_PROGRAM, "--package", package};
        command.insert(command.end(), words.begin(), words.end());
        const host::TemporaryFolder working;
        const ScopedVariable dataHome{"XDG_DATA_HOME", working.path()};
        const ProgramResult salon = runProgram(command, "", working.path());
        EXPECT_TRUE(std::filesystem::is_empty(working.path())) << fmt::format("{}", fmt::join(words, " "));
        return salon;
    };
    for (const auto& [words, reason] : wrong) {
        const ProgramResult salon = run(words);
        EXPECT_EQ(salon.status, 2) << reason;
        EXPECT_THAT(salon.err, StartsWith("salon: " + reason + "\n\nusage: salon "));
        EXPECT_EQ(salon.out, "");
    }
    for (const auto& words :
         std::vector<std::vector<std::string>>{{"-h"}, {"--help"}, {"--data", "x", "-h"}}) {
        const ProgramResult salon = run(words);
        EXPECT_EQ(salon.status, 0) << words.back();
        EXPECT_THAT(salon.out, StartsWith("usage: salon "));
        EXPECT_EQ(salon.err, "");
    }
}

/// Whether a press in the middle of the box, above its words, would reach it. The box is wider than the game,
/// and the game lies under that place.
bool boxIsOnTop(const std::string& box) {
    const ScreenRect place = VirtualDesktop::placeOf(box);
    return VirtualDesktop::topWindowAt(place.corner + glm::ivec2{place.size.x / 2, 10}) ==
           VirtualDesktop::frameOf(box);
}

/// Clicks the box's first button, Keep playing in the exit box, and tells whether the box went.
bool keepPlaying(VirtualDesktop& desktop, const std::string& box) {
    runProgram({"xdotool", "mousemove", "--window", box, "113", "150", "click", "1"});
    return desktop.soon([&] { return desktop.boxWindow().empty(); });
}

TEST_F(DesktopProgram, TheBoxBelongsToTheGameAndStaysAboveItWhenTheGameIsClickedOrRaised) {
    for (const auto manager : {VirtualDesktop::Manager::none, VirtualDesktop::Manager::openbox}) {
        SCOPED_TRACE(manager == VirtualDesktop::Manager::none ? "bare" : "under openbox");
        const host::TemporaryFolder screen;  // a server of its own
        VirtualDesktop desktop{screen.path(), {SALON_PROGRAM, "--package", package}, manager};
        const std::string box = desktop.openBox();
        ASSERT_FALSE(box.empty());
        const std::string game = desktop.gameWindow();
        const std::string said =
            VirtualDesktop::properties(box, {"WM_TRANSIENT_FOR", "_NET_WM_WINDOW_TYPE", "_NET_WM_STATE"});
        EXPECT_THAT(said, HasSubstr(fmt::format("window id # {:#x}", std::stoul(game))));
        EXPECT_THAT(said, HasSubstr("_NET_WM_WINDOW_TYPE_DIALOG"));
        EXPECT_THAT(said, HasSubstr("_NET_WM_STATE_MODAL"));
        EXPECT_TRUE(desktop.soon([&] { return boxIsOnTop(box); }));

        // A click on the game beside the box, then the game's window raised as a window manager may do it.
        // Each is given a moment to take effect.
        runProgram({"xdotool", "mousemove", "--window", game, "20", "20", "click", "1", "sleep", "1"});
        EXPECT_TRUE(desktop.soon([&] { return boxIsOnTop(box); }));
        runProgram({"xdotool", "windowraise", game, "sleep", "1"});
        EXPECT_TRUE(desktop.soon([&] { return boxIsOnTop(box); }));

        EXPECT_TRUE(keepPlaying(desktop, box));
        const ProgramResult ended = desktop.quit();
        EXPECT_EQ(ended.status, 0) << ended.out << ended.err;
    }
}

TEST_F(DesktopProgram, ABoxOverASmallWindowInACornerIsWholeOnTheScreen) {
    VirtualDesktop desktop{folder.path(), {SALON_PROGRAM, "--package", package}};
    for (const glm::ivec2& corner : {glm::ivec2{0, 0}, glm::ivec2{600, 450}}) {
        SCOPED_TRACE(fmt::format("a window of 200 by 150 at {}, {}", corner.x, corner.y));
        ASSERT_TRUE(desktop.soon([&] { return !desktop.gameWindow().empty(); }));
        desktop.resize({200, 150});
        runProgram({"xdotool", "windowmove", desktop.gameWindow(), std::to_string(corner.x),
                    std::to_string(corner.y)});
        const std::string box = desktop.openBox();
        ASSERT_FALSE(box.empty());
        const ScreenRect place = VirtualDesktop::placeOf(box);
        EXPECT_GE(place.corner.x, 0);
        EXPECT_GE(place.corner.y, 0);
        EXPECT_LE(place.corner.x + place.size.x, VirtualDesktop::kScreenWidth);
        EXPECT_LE(place.corner.y + place.size.y, VirtualDesktop::kScreenHeight);
        EXPECT_TRUE(keepPlaying(desktop, box));
    }
    const ProgramResult ended = desktop.quit();
    EXPECT_EQ(ended.status, 0) << ended.out << ended.err;
}

/// Where things are on the way to level 1's first spot, and how they look, from a rehearsal without a window.
struct WayToTheSpot {
    Sight top, middle, start, dirt, foam;
    Point play, soap, soapOnDirt;

    WayToTheSpot() {
        Player child{{.size = {VirtualDesktop::kWidth, VirtualDesktop::kHeight}}};
        const auto look = [&](const host::Spot& spot) {
            const Rgba color = child.pixel(spot);
            return Sight{spot.center(), IsColor({color.r, color.g, color.b}, 30)};
        };
        play = child.wait(2s).center("ui_start_1.png");
        // The music button's ring, in the title's top left corner.
        top = look(child.center("ui_music_1.png") - Point{14, 0});
        // The play button, where a box stands over the title.
        middle = look(play);
        child.tap(play).waitFor("ui_tsjm_button_3.png").wait(1s);
        // Below the arrow, which is white like much else.
        start = look(child.center("ui_tsjm_button_3.png") - Point{0, 15});
        child.tap(start.at).wait(2s);
        dirt = look("tool_zdx_1.png");
        soap = child.center("tool_fz.png");
        soapOnDirt = child.drag("tool_fz.png").stride(500).onto(dirt.at).finger();
        // Foam lies differently each time, but is always bluer than dirt or skin.
        foam = {dirt.at, Field(&Rgba::b, Gt(215))};
    }
};

TEST_F(DesktopProgram, ShowsTheWholeGameCentredInAWindowOfAnyShapeAndTakesTapsWhereThingsAreDrawn) {
    const WayToTheSpot way;
    VirtualDesktop desktop{folder.path(), {SALON_PROGRAM, "--package", package}};
    ASSERT_TRUE(desktop.repeatUntilSeen(way.top, [] {}));

    // Plain, and calm beside the pastel scenes.
    const auto bar = [](Point at) {
        return Sight{at, AllOf(Field(&Rgba::r, Lt(80)), Field(&Rgba::g, Lt(80)), Field(&Rgba::b, Lt(80)))};
    };
    // As a tiling window manager would, wider than the game and then taller.
    desktop.resize({800, 450});
    EXPECT_TRUE(desktop.sees(way.top));
    EXPECT_TRUE(desktop.sees(bar({-40, 240})));
    EXPECT_TRUE(desktop.sees(bar({360, 240})));
    EXPECT_TRUE(desktop.repeatUntilSeen(
        way.start, [&] { desktop.click(way.play); }, 20));

    desktop.resize({300, 600});
    EXPECT_TRUE(desktop.sees(way.start));
    EXPECT_TRUE(desktop.sees(bar({160, 520})));
    EXPECT_TRUE(desktop.sees(bar({160, -40})));
    EXPECT_EQ(desktop.quit().status, 0);
}

TEST_F(DesktopProgram, AWindowResizedWhileABoxIsOpenTakesTapsWhereTheGameIsNowDrawn) {
    const WayToTheSpot way;
    VirtualDesktop desktop{folder.path(), {SALON_PROGRAM, "--package", package}};
    ASSERT_TRUE(desktop.repeatUntilSeen(way.top, [] {}));
    const std::string box = desktop.openBox();
    ASSERT_FALSE(box.empty());
    // Maximised, as far as this desktop goes, with the box still up.
    desktop.resize({VirtualDesktop::kScreenWidth, 450});
    EXPECT_TRUE(keepPlaying(desktop, box));
    EXPECT_TRUE(desktop.sees(way.top));
    EXPECT_TRUE(desktop.repeatUntilSeen(
        way.start, [&] { desktop.click(way.play); }, 20));
    EXPECT_EQ(desktop.quit().status, 0);
}

TEST_F(DesktopProgram, WhileABoxIsUpTheWindowShowsThePausedGameAtEachSizeAndNothingOfTheBox) {
    const WayToTheSpot way;
    VirtualDesktop desktop{folder.path(), {SALON_PROGRAM, "--package", package}};
    ASSERT_TRUE(desktop.repeatUntilSeen(way.top, [] {}));
    ASSERT_TRUE(desktop.sees(way.middle)) << "the play button has come in";
    const std::string box = desktop.openBox();
    ASSERT_FALSE(box.empty());
    // Maximised as far as this desktop goes, made tall by a tiling window manager, and given back its size.
    for (const glm::ivec2& size : {glm::ivec2{VirtualDesktop::kScreenWidth, 450}, glm::ivec2{300, 600},
                                   glm::ivec2{VirtualDesktop::kWidth, VirtualDesktop::kHeight}}) {
        SCOPED_TRACE(fmt::format("{} by {}", size.x, size.y));
        desktop.resize(size);
        EXPECT_TRUE(desktop.sees(way.top));
    }
    // Dragged off the play button, beside the window.
    runProgram({"xdotool", "windowmove", box, "380", "390"});
    EXPECT_TRUE(desktop.sees(way.middle));
    EXPECT_FALSE(desktop.boxWindow().empty());

    EXPECT_TRUE(keepPlaying(desktop, box));
    EXPECT_TRUE(desktop.sees(way.top));
    EXPECT_TRUE(desktop.sees(way.middle));
    EXPECT_EQ(desktop.quit().status, 0);
}

TEST_F(DesktopProgram, ClosingTheBoxKeepsPlayingAndClosingTheGameEndsItWhileTheBoxIsUp) {
    VirtualDesktop desktop{
        folder.path(), {SALON_PROGRAM, "--package", package}, VirtualDesktop::Manager::openbox};
    // As the close buttons of their frames ask.
    const auto close = [](const std::string& window) {
        VirtualDesktop::askWindowManager(window, "_NET_CLOSE_WINDOW", {0L, 2L});
    };
    const std::string box = desktop.openBox();
    ASSERT_FALSE(box.empty());
    close(box);
    EXPECT_TRUE(desktop.soon([&] { return desktop.boxWindow().empty(); }));

    ASSERT_FALSE(desktop.openBox().empty()) << "the game plays on";
    close(desktop.gameWindow());
    const std::optional<ProgramResult> ended = desktop.endsSoon();
    ASSERT_TRUE(ended.has_value()) << "the game still runs: " << desktop.quit().err;
    EXPECT_EQ(ended->status, 0) << ended->out << ended->err;
}

TEST_F(DesktopProgram, ABoxCanNeitherBeMinimisedNorMaximised) {
    VirtualDesktop desktop{
        folder.path(), {SALON_PROGRAM, "--package", package}, VirtualDesktop::Manager::openbox};
    const std::string box = desktop.openBox();
    ASSERT_FALSE(box.empty());
    const std::string game = desktop.gameWindow();
    const glm::ivec2 size = VirtualDesktop::placeOf(box).size;
    EXPECT_THAT(VirtualDesktop::properties(box, {"_NET_WM_ALLOWED_ACTIONS"}), Not(HasSubstr("MAXIMIZE")));

    VirtualDesktop::askWindowManager(
        box, "_NET_WM_STATE", {1L, "_NET_WM_STATE_MAXIMIZED_HORZ", "_NET_WM_STATE_MAXIMIZED_VERT", 2L});
    // Whatever the frame offers, the box and the game that it belongs to stay in sight.
    runProgram({"xdotool", "windowminimize", box, "sleep", "1"});
    EXPECT_TRUE(desktop.soon([&] { return desktop.boxWindow() == box && desktop.gameWindow() == game; }));
    EXPECT_TRUE(VirtualDesktop::placeOf(box).size == size);

    EXPECT_TRUE(keepPlaying(desktop, box));
    EXPECT_EQ(desktop.quit().status, 0);
}

TEST_F(DesktopProgram, TheWindowShrinksNoFurtherThanLetsAMouseHitTheSmallestButtons) {
    VirtualDesktop desktop{
        folder.path(), {SALON_PROGRAM, "--package", package}, VirtualDesktop::Manager::openbox};
    ASSERT_TRUE(desktop.soon([&] { return !desktop.gameWindow().empty(); }));
    runProgram({"xdotool", "windowsize", desktop.gameWindow(), "1", "1", "sleep", "1"});
    // The crosses that close a panel are 44 points wide, and a pointer's target wants 24 pixels at least.
    const glm::ivec2 size = VirtualDesktop::placeOf(desktop.gameWindow()).size;
    const double pixelsToAPoint = std::min(size.x / 320.0, size.y / 480.0);
    EXPECT_GE(44 * pixelsToAPoint, 24) << size.x << " by " << size.y;
    EXPECT_EQ(desktop.quit().status, 0);
}

int loudestSample(const std::string& pcm) {
    std::vector<std::int16_t> samples(pcm.size() / 2);
    std::memcpy(samples.data(), pcm.data(), 2 * samples.size());
    return samples.empty() ? 0 : std::ranges::max(samples);
}

TEST_F(DesktopProgram, ScrubsASpotByMouseWithSoundLeavesByKeysAndKeepsProgressInTheDataFolder) {
    const WayToTheSpot way;
    const ScopedVariable toDisk{"SDL_AUDIODRIVER", "disk"}, recording{"SDL_DISKAUDIOFILE", folder / "sound"};
    VirtualDesktop desktop{folder.path(), {SALON_PROGRAM, "--package", package, "--log-host"}};
    EXPECT_TRUE(desktop.repeatUntilSeen(way.start, [&] { desktop.click(way.play); }));
    EXPECT_TRUE(desktop.repeatUntilSeen(way.dirt, [&] { desktop.click(way.start.at); }));
    EXPECT_TRUE(desktop.repeatUntilSeen(way.foam, [&] { desktop.drag(way.soap, way.soapOnDirt); }));
    const ProgramResult salon = desktop.quit();

    EXPECT_EQ(salon.status, 0) << salon.out << salon.err;
    EXPECT_THAT(salon.out + salon.err, HasSubstr("host: showExitConfirmDlg()"));
    EXPECT_GT(loudestSample(contentOf(folder / "sound")), 1000);
    EXPECT_EQ(Player{{.dataDir = folder / "sparkle-salon"}}.storedInt("APP_LAUNCH_COUNT"), 2);
}

TEST_F(DesktopProgram, ASecondCopyOnTheSameDataFolderSaysTheGameIsOpenAndLeavesTheProgressAlone) {
    const std::filesystem::path store = folder / "sparkle-salon/settings.xml";
    VirtualDesktop desktop{folder.path(), {SALON_PROGRAM, "--package", package}};
    ASSERT_TRUE(
        desktop.waitUntil([&] { return contentOf(store).find("APP_LAUNCH_COUNT") != std::string::npos; }));
    const std::string progress = contentOf(store);

    auto second = std::async(std::launch::async, [&] {
        return runProgram({SALON_PROGRAM, "--package", package});
    });
    bool boxSeen = false;
    while (second.wait_for(200ms) == std::future_status::timeout) {
        // The box alone bears the bare name; the game's window says more. Its one button is in the middle.
        boxSeen = runProgram({"xdotool", "search", "--name", "^Sparkle Salon$", "mousemove", "--window", "%1",
                              "210", "150", "click", "1"})
                          .status == 0 ||
                  boxSeen;
    }
    const ProgramResult refused = second.get();
    EXPECT_TRUE(boxSeen);
    EXPECT_EQ(refused.status, 1);
    EXPECT_THAT(linesOf(refused.out + refused.err), ElementsAre(HasSubstr("already open")));
    EXPECT_EQ(contentOf(store), progress);
    const ProgramResult ended = desktop.quit();
    EXPECT_EQ(ended.status, 0) << ended.out << ended.err;
}

std::string activeWindow() {
    const std::string said = runProgram({"xprop", "-root", "_NET_ACTIVE_WINDOW"}).out;
    const auto at = said.find("0x");
    return at == std::string::npos ? "" : std::to_string(std::stoul(said.substr(at), nullptr, 16));
}

TEST_F(DesktopProgram, ASecondCopysBoxStaysAboveTheOpenGameAndOnceAnsweredTheGameComesToTheFront) {
    VirtualDesktop desktop{
        folder.path(), {SALON_PROGRAM, "--package", package}, VirtualDesktop::Manager::openbox};
    // Once it has started, the open game leaves word of its window for a second copy.
    ASSERT_TRUE(desktop.waitUntil([&] {
        return contentOf(folder / "sparkle-salon/settings.xml").find("APP_LAUNCH_COUNT") != std::string::npos;
    }));
    // The lock names its holder on the first line, and where its window is after it.
    EXPECT_TRUE(desktop.soon([&] {
        const std::string lock = contentOf(folder / "sparkle-salon/open.lock");
        const auto line = lock.find('\n');
        return line != std::string::npos && line + 1 < lock.size();
    }));
    const std::string game = desktop.gameWindow();
    // Another click on the launcher, until its box shows.
    const auto secondCopy = [&](std::string& box) {
        auto second = std::async(std::launch::async, [&] {
            return runProgram({SALON_PROGRAM, "--package", package});
        });
        while (second.wait_for(200ms) == std::future_status::timeout && (box = desktop.boxWindow()).empty()) {
        }
        return second;
    };
    const auto answer = [](const std::string& box) {
        runProgram({"xdotool", "mousemove", "--window", box, "210", "150", "click", "1"});
    };
    const auto isAbove = [](const std::string& upper, const std::string& lower) {
        const std::vector<std::string> order = VirtualDesktop::stacking();
        const auto upperAt = std::ranges::find(order, upper), lowerAt = std::ranges::find(order, lower);
        return upperAt != order.end() && lowerAt != order.end() && upperAt > lowerAt;
    };

    std::string box;
    auto second = secondCopy(box);
    ASSERT_FALSE(box.empty());
    // A click on the open game beside the box, given a moment to take effect.
    runProgram({"xdotool", "mousemove", "--window", game, "180", "100", "click", "1", "sleep", "1"});
    EXPECT_TRUE(isAbove(box, game));
    answer(box);
    EXPECT_EQ(second.get().status, 1);

    // Put away before the launcher is clicked again.
    runProgram({"xdotool", "windowminimize", game, "sleep", "1"});
    ASSERT_TRUE(desktop.gameWindow().empty());
    second = secondCopy(box);
    ASSERT_FALSE(box.empty());
    answer(box);
    EXPECT_EQ(second.get().status, 1);
    EXPECT_TRUE(desktop.soon([&] { return desktop.gameWindow() == game && activeWindow() == game; }));
    const ProgramResult ended = desktop.quit();
    EXPECT_EQ(ended.status, 0) << ended.out << ended.err;
}

TEST_F(DesktopProgram, SaysInOneBoxThatProgressCannotBeSavedOnAFullDisk) {
    if (runProgram({"unshare", "--user", "--map-root-user", "--mount", "true"}).status != 0)
        GTEST_SKIP() << "this machine gives no file system of one's own";
    const std::filesystem::path data = folder / "full";
    std::filesystem::create_directory(data);
    // A small file system of the program's own, full before the game starts.
    const char* fillUp = R"sh(mount -t tmpfs -o size=64k tmpfs "$0" || exit 125
        head -c 1M /dev/zero > "$0/filler" 2>/dev/null; exec "$@")sh";
    VirtualDesktop desktop{folder.path(),
                           {"unshare", "--user", "--map-root-user", "--mount", "sh", "-c", fillUp, data,
                            SALON_PROGRAM, "--package", package, "--data", data, "--log-host"}};
    // The box alone bears the bare name. Its one button is in the middle.
    std::set<std::string> boxes;
    const auto closeBoxes = [&] {
        for (const std::string& box :
             linesOf(runProgram({"xdotool", "search", "--name", "^Sparkle Salon$"}).out)) {
            boxes.insert(box);
            runProgram({"xdotool", "mousemove", "--window", box, "210", "150", "click", "1"});
        }
        return !boxes.empty();
    };
    ASSERT_TRUE(desktop.waitUntil(closeBoxes));
    for (int look = 0; look < 20; ++look) closeBoxes();
    const ProgramResult salon = desktop.quit();
    EXPECT_EQ(salon.status, 0) << salon.out << salon.err;
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_THAT(linesOf(salon.err),
                Contains(fmt::format("host: cannotSaveProgress({})", data.string())).Times(1));
    EXPECT_THAT(salon.err, HasSubstr("No space left on device"));
}

}  // namespace
