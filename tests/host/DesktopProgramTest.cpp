// The salon program itself: in a window under a virtual X server, and on machines where it cannot run.
#include "host/headless/TemporaryFolder.h"
#include "tests/host/VirtualDesktop.h"
#include "tests/support/Play.h"
#include "tests/support/System.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fmt/format.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <set>
#include <span>

using namespace testing;
using namespace std::chrono_literals;

namespace {

constexpr VirtualDesktop::Manager kEveryManager[] = {
    VirtualDesktop::Manager::none, VirtualDesktop::Manager::openbox, VirtualDesktop::Manager::twm};
/// For what hangs on the order in which the programs and the manager do things.
constexpr VirtualDesktop::Manager kEveryManagerAndASlowOne[] = {
    VirtualDesktop::Manager::none, VirtualDesktop::Manager::openbox, VirtualDesktop::Manager::twm,
    VirtualDesktop::Manager::slowTwm};

struct DesktopProgram : Test {
    const std::string package = host::builtPackage();
    host::TemporaryFolder folder;
    ScopedVariable data{"XDG_DATA_HOME", folder.path()};
    ScopedVariable x11{"DISPLAY", {}}, wayland{"WAYLAND_DISPLAY", {}}, driver{"SDL_VIDEODRIVER", {}};
    ScopedVariable noSound{"SDL_AUDIODRIVER", "none"};
    // The X and GL client libraries keep memory to the end. The headless tests watch the game's own.
    ScopedVariable sanitiser{"ASAN_OPTIONS", "detect_leaks=0"};

    /// Plays the check on a desktop of its own without a window manager and then under each manager, and ends
    /// the game from the keyboard after each, unless the check had to stop.
    void onEachDesktop(const std::function<void(VirtualDesktop&)>& check,
                       const std::vector<std::string>& options = {},
                       glm::ivec2 screenSize = {VirtualDesktop::kScreenWidth, VirtualDesktop::kScreenHeight},
                       std::span<const VirtualDesktop::Manager> managers = kEveryManager) {
        for (const auto manager : managers) {
            SCOPED_TRACE(VirtualDesktop::nameOf(manager));
            const host::TemporaryFolder screen;  // a server of its own
            // The game on each desktop starts as on the first: the fifth launch would offer a shortcut over
            // the title.
            std::filesystem::remove_all(folder / "sparkle-salon");
            std::vector<std::string> command{SALON_PROGRAM, "--package", package};
            command.insert(command.end(), options.begin(), options.end());
            VirtualDesktop desktop{screen.path(), command, manager, screenSize};
            check(desktop);
            if (HasFatalFailure()) return;
            const ProgramResult ended = desktop.quit();
            EXPECT_EQ(ended.status, 0) << ended.out << ended.err;
        }
    }

    /// Runs the program on the package with these words, in a working folder that is also the user's data
    /// folder, and expects it to leave that folder empty. The program may be run by another command.
    ProgramResult runLeavingNothing(
        const std::vector<std::string>& words,
        const std::function<std::vector<std::string>(std::vector<std::string>)>& around =
            [](std::vector<std::string> command) { return command; }) {
        std::vector<std::string> command{SALON_PROGRAM, "--package", package};
        command.insert(command.end(), words.begin(), words.end());
        const host::TemporaryFolder working;
        const ScopedVariable dataHome{"XDG_DATA_HOME", working.path()};
        const ProgramResult salon = runProgram(around(command), "", working.path());
        EXPECT_TRUE(std::filesystem::is_empty(working.path())) << fmt::format("{}", fmt::join(words, " "));
        return salon;
    }
};

void expectOneLine(const ProgramResult& salon, const std::string& about) {
    EXPECT_EQ(salon.status, 1);
    EXPECT_THAT(linesOf(salon.out + salon.err), ElementsAre(AllOf(StartsWith("salon: "), HasSubstr(about))));
}

TEST_F(DesktopProgram, SaysInOneLineWhatItLacks) {
    // Without a display, on one that is not there, or on one without GL, it makes neither the usual data
    // folder nor the one it was given.
    for (const std::optional<std::string>& display : {std::optional<std::string>{}, {":4093"}}) {
        SCOPED_TRACE(display.value_or("no display"));
        const ScopedVariable x{"DISPLAY", display};
        expectOneLine(runLeavingNothing({}), "no display");
        expectOneLine(runLeavingNothing({"--data", "games/salon"}), "no display");
    }
    expectOneLine(runProgram({SALON_PROGRAM, "--package", folder.path()}), "pictures and sounds are not in");

    const ScopedVariable noEgl{"__EGL_VENDOR_LIBRARY_FILENAMES", "/nowhere.json"};
    for (const std::vector<std::string>& words : {std::vector<std::string>{}, {"--data", "games/salon"}}) {
        const host::TemporaryFolder screen;  // a server of its own
        const auto withoutGl = [&](std::vector<std::string> command) {
            return onOwnXServer(screen.path(), std::move(command), "-extension GLX");
        };
        expectOneLine(runLeavingNothing(words, withoutGl), "no OpenGL ES 2");
    }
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
    // looked for: under its own name in the working folder, or as the usual data folder.
    for (const auto& [words, reason] : wrong) {
        const ProgramResult salon = runLeavingNothing(words);
        EXPECT_EQ(salon.status, 2) << reason;
        EXPECT_THAT(salon.err, StartsWith("salon: " + reason + "\n\nusage: salon "));
        EXPECT_EQ(salon.out, "");
    }
    for (const auto& words :
         std::vector<std::vector<std::string>>{{"-h"}, {"--help"}, {"--data", "x", "-h"}}) {
        const ProgramResult salon = runLeavingNothing(words);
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
    onEachDesktop([&](VirtualDesktop& desktop) {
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
        runProgram({"xdotool", "mousemove", "--window", game, "20", "20", "click", "1"});
        EXPECT_TRUE(desktop.keeps([&] { return boxIsOnTop(box); }));
        runProgram({"xdotool", "windowraise", game});
        EXPECT_TRUE(desktop.keeps([&] { return boxIsOnTop(box); }));

        EXPECT_TRUE(keepPlaying(desktop, box));
    });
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

TEST_F(DesktopProgram, ABoxGrowsToTheWordsOfALongFoldersNameAndShowsThemWhole) {
    // A data folder that cannot be made, below a file, by a name longer than a box is wide, and by one of
    // 1200 characters that no box on this screen could show whole, in letters that the game's own font lacks.
    std::ofstream{folder / "file"};
    std::string deep = folder / "file", polish = deep;
    for (int level = 0; level < 16; ++level) deep += fmt::format("/progress{}", level);
    for (int level = 0; level < 60; ++level) polish += fmt::format("/żaneta’s–€folder{}ł", level);
    for (const std::string& data : {deep, polish}) {
        SCOPED_TRACE(data);
        onEachDesktop(
            [&](VirtualDesktop& desktop) {
                std::string box;
                ASSERT_TRUE(desktop.waitUntil([&] { return !(box = desktop.boxWindow()).empty(); }));
                const auto [corner, size] = VirtualDesktop::placeOf(box);
                EXPECT_GE(corner.x, 0);
                EXPECT_GE(corner.y, 0);
                EXPECT_LE(corner.x + size.x, VirtualDesktop::kScreenWidth);
                EXPECT_LE(corner.y + size.y, VirtualDesktop::kScreenHeight);
                // Paper lies above the words and between them and the button's ring, which ends 83 pixels
                // above the bottom: no line is cut at the top, and the button covers none. The first line
                // shows below the top margin.
                const auto paperRow = [&](int y) {
                    for (int x = 0; x < size.x; ++x) {
                        const Rgba pixel = desktop.pixelOnScreen(corner + glm::ivec2{x, y});
                        if (pixel.r != 255 || pixel.g != 240 || pixel.b != 246) return false;
                    }
                    return true;
                };
                // Its one button, in the middle of the bottom, once it is drawn.
                const glm::ivec2 ok{size.x / 2, size.y - 50};
                ASSERT_TRUE(desktop.soon([&] {
                    return desktop.pixelOnScreen(corner + ok - glm::ivec2{60, 0}) == Rgba{238, 79, 152, 255};
                }));
                for (const int y : {8, 12, 20, size.y - 95, size.y - 90, size.y - 86}) {
                    EXPECT_TRUE(paperRow(y)) << y;
                }
                // Ink in the middle of the first line, which is never shorter than "Progress cannot".
                bool firstLine = false;
                for (int y = 24; y < 64 && !firstLine; ++y) {
                    for (int x = size.x / 2 - 60; x < size.x / 2 + 60 && !firstLine; ++x)
                        firstLine = desktop.pixelOnScreen(corner + glm::ivec2{x, y}) == Rgba{74, 37, 69, 255};
                }
                EXPECT_TRUE(firstLine);
                runProgram({"xdotool", "mousemove", "--window", box, std::to_string(ok.x),
                            std::to_string(ok.y), "click", "1"});
                EXPECT_TRUE(desktop.soon([&] { return desktop.boxWindow().empty(); }));
            },
            {"--data", data});
    }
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

bool operator==(const ScreenRect& one, const ScreenRect& other) {
    return one.corner == other.corner && one.size == other.size;
}

bool isOnThe(glm::ivec2 screen, const ScreenRect& place) {
    return place.corner.x >= 0 && place.corner.y >= 0 && place.corner.x + place.size.x <= screen.x &&
           place.corner.y + place.size.y <= screen.y;
}

TEST_F(DesktopProgram, F11FillsTheScreenWithTheGameAndThenGivesBackTheWindowAsItWasEachTime) {
    const WayToTheSpot way;
    const auto check = [&](VirtualDesktop& desktop) {
        ASSERT_TRUE(desktop.soon([&] { return !desktop.gameWindow().empty(); }));
        // The window opens whole on the screen, frame and all.
        const std::string game = desktop.gameWindow();
        ASSERT_TRUE(desktop.soon([&] {
            return isOnThe(desktop.screen(), VirtualDesktop::placeOf(VirtualDesktop::frameOf(game)));
        }));
        // Where the game's own pixels are, whatever frame a window manager puts around them.
        const ScreenRect window = VirtualDesktop::placeOf(game);
        const ScreenRect screen{{0, 0}, desktop.screen()};
        for (int press = 1; press <= 6; ++press) {
            const bool full = press % 2 == 1;
            SCOPED_TRACE(fmt::format("{} presses, {}", press, full ? "full screen" : "the window"));
            const ScreenRect then = full ? screen : window;
            runProgram({"xdotool", "windowfocus", game, "key", "F11"});
            EXPECT_TRUE(desktop.soon([&] { return VirtualDesktop::placeOf(game) == then; })) << [&] {
                const auto [corner, size] = VirtualDesktop::placeOf(game);
                return fmt::format("the game's content is {} by {} at {}, {}", size.x, size.y, corner.x,
                                   corner.y);
            }();
            // The game draws itself for that size.
            desktop.sizedAt(then.size);
            EXPECT_TRUE(desktop.seesInPlace(way.top));
        }
    };
    for (const glm::ivec2& screen :
         {glm::ivec2{VirtualDesktop::kScreenWidth, VirtualDesktop::kScreenHeight}, glm::ivec2{640, 480}}) {
        SCOPED_TRACE(fmt::format("a screen of {} by {}", screen.x, screen.y));
        onEachDesktop(check, {}, screen);
    }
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
    runProgram({"xdotool", "windowminimize", box});
    EXPECT_TRUE(desktop.keeps([&] { return desktop.boxWindow() == box && desktop.gameWindow() == game; }));
    EXPECT_TRUE(VirtualDesktop::placeOf(box).size == size);

    EXPECT_TRUE(keepPlaying(desktop, box));
    EXPECT_EQ(desktop.quit().status, 0);
}

TEST_F(DesktopProgram, TheWindowShrinksNoFurtherThanLetsAMouseHitTheSmallestButtons) {
    VirtualDesktop desktop{
        folder.path(), {SALON_PROGRAM, "--package", package}, VirtualDesktop::Manager::openbox};
    ASSERT_TRUE(desktop.soon([&] { return !desktop.gameWindow().empty(); }));
    const glm::ivec2 opened = VirtualDesktop::placeOf(desktop.gameWindow()).size;
    runProgram({"xdotool", "windowsize", desktop.gameWindow(), "1", "1"});
    ASSERT_TRUE(desktop.soon([&] { return VirtualDesktop::placeOf(desktop.gameWindow()).size != opened; }));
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
    // The lock file of an earlier version, which says nothing now.
    const std::filesystem::path oldLock = folder / "sparkle-salon/open.lock";
    putFile(oldLock, "4000001\n");
    VirtualDesktop desktop{folder.path(), {SALON_PROGRAM, "--package", package}};
    ASSERT_TRUE(
        desktop.waitUntil([&] { return contentOf(store).find("APP_LAUNCH_COUNT") != std::string::npos; }));
    const std::string progress = contentOf(store);
    EXPECT_FALSE(exists(oldLock));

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
    EXPECT_FALSE(contentOf(folder / "sparkle-salon/open.window").empty());
    const ProgramResult ended = desktop.quit();
    EXPECT_EQ(ended.status, 0) << ended.out << ended.err;
    EXPECT_FALSE(exists(std::filesystem::symlink_status(folder / "sparkle-salon/open.window")))
        << "a later copy finds no window to bring forward";
}

std::string activeWindow() {
    const std::string said = runProgram({"xprop", "-root", "_NET_ACTIVE_WINDOW"}).out;
    const auto at = said.find("0x");
    return at == std::string::npos ? "" : std::to_string(std::stoul(said.substr(at), nullptr, 16));
}

/// The window that takes the keys now.
std::string keyboardWindow() {
    const auto said = linesOf(runProgram({"xdotool", "getwindowfocus"}).out);
    return said.empty() ? "" : said.front();
}

/// Every box that shows. The box alone bears the bare name.
std::vector<std::string> boxes() {
    return linesOf(runProgram({"xdotool", "search", "--onlyvisible", "--name", "^Sparkle Salon$"}).out);
}

bool isAbove(const std::string& upper, const std::string& lower) {
    const std::vector<std::string> order = VirtualDesktop::stacking();
    const auto upperAt = std::ranges::find(order, upper), lowerAt = std::ranges::find(order, lower);
    return upperAt != order.end() && lowerAt != order.end() && upperAt > lowerAt;
}

/// Clicks the one button of a second copy's box.
void answerOk(const std::string& box) {
    runProgram({"xdotool", "mousemove", "--window", box, "210", "150", "click", "1"});
}

/// A second click on the launcher while the game is open: the program, and its box once it shows.
struct SecondCopy {
    std::future<ProgramResult> program;
    std::string box;
};

SecondCopy startSecondCopy(VirtualDesktop& desktop, const std::filesystem::path& folder,
                           const std::string& package) {
    // Once it has started, the open game leaves word of its window for a second copy, in a note of its own.
    EXPECT_TRUE(desktop.waitUntil([&] { return !contentOf(folder / "sparkle-salon/open.window").empty(); }));
    const std::set<std::string> before = [] {
        const auto shown = boxes();
        return std::set<std::string>{shown.begin(), shown.end()};
    }();
    SecondCopy second{std::async(std::launch::async, [package] {
        return runProgram({SALON_PROGRAM, "--package", package});
    })};
    while (second.program.wait_for(200ms) == std::future_status::timeout && second.box.empty()) {
        for (const std::string& box : boxes()) {
            if (!before.contains(box)) second.box = box;
        }
    }
    return second;
}

/// OK in a second copy's box: the copy ends, and leaves the open game to play on.
void answerAndSeeItEnd(SecondCopy& copy) {
    answerOk(copy.box);
    EXPECT_EQ(copy.program.get().status, 1);
}

/// Whether the copy ends within a few seconds once its box was answered. A copy that does not has its box
/// answered however it can be, so that the test can end.
bool endsSoon(const SecondCopy& copy) {
    if (copy.program.wait_for(5s) == std::future_status::ready) return true;
    runProgram({"xdotool", "windowfocus", copy.box, "key", "Return"});
    return false;
}

/// The launcher clicked once more while Esc is held down, and Esc let go once the new copy's box has the
/// keys.
SecondCopy startSecondCopyWithEscHeld(VirtualDesktop& desktop, const std::filesystem::path& folder,
                                      const std::string& package) {
    runProgram({"xdotool", "keydown", "Escape"});
    SecondCopy copy = startSecondCopy(desktop, folder, package);
    EXPECT_TRUE(desktop.soon([&] { return !copy.box.empty() && keyboardWindow() == copy.box; }));
    runProgram({"xdotool", "keyup", "Escape"});
    return copy;
}

TEST_F(DesktopProgram, ThreeLaunchesLeaveOneGameAndEachReturnAnswersTheBoxThatIsInFrontOfIt) {
    onEachDesktop([&](VirtualDesktop& desktop) {
        std::vector<SecondCopy> copies;
        for (int launch = 0; launch < 2; ++launch) {
            copies.push_back(startSecondCopy(desktop, folder.path(), package));
            ASSERT_FALSE(copies.back().box.empty());
        }
        while (!copies.empty()) {
            SCOPED_TRACE(fmt::format("{} boxes up", copies.size()));
            // The box that has the keys is in sight, in front of the game, and Return answers it alone.
            std::vector<SecondCopy>::iterator keys;
            EXPECT_TRUE(desktop.soon([&] {
                keys = std::ranges::find(copies, keyboardWindow(), &SecondCopy::box);
                return keys != copies.end() && boxIsOnTop(keys->box);
            })) << "no box is in front with the keys";
            if (keys == copies.end()) {
                std::ranges::for_each(copies, endsSoon);
                return;
            }
            runProgram({"xdotool", "key", "Return"});
            ASSERT_TRUE(endsSoon(*keys)) << "Return did not answer it";
            EXPECT_EQ(keys->program.get().status, 1);
            copies.erase(keys);
            for (SecondCopy& other : copies)
                EXPECT_EQ(other.program.wait_for(0s), std::future_status::timeout);
        }
        EXPECT_TRUE(
            desktop.soon([&] { return boxes().empty() && keyboardWindow() == desktop.gameWindow(); }));
    });
}

TEST_F(DesktopProgram, ASecondCopysBoxStaysAboveTheOpenGameAndOnceAnsweredTheGameComesToTheFront) {
    VirtualDesktop desktop{
        folder.path(), {SALON_PROGRAM, "--package", package}, VirtualDesktop::Manager::openbox};
    SecondCopy second = startSecondCopy(desktop, folder.path(), package);
    ASSERT_FALSE(second.box.empty());
    const std::string game = desktop.gameWindow();
    // A click on the open game beside the box.
    runProgram({"xdotool", "mousemove", "--window", game, "180", "100", "click", "1"});
    EXPECT_TRUE(desktop.keeps([&] { return isAbove(second.box, game); }));
    answerAndSeeItEnd(second);

    // Put away before the launcher is clicked again.
    runProgram({"xdotool", "windowminimize", game});
    ASSERT_TRUE(desktop.soon([&] { return desktop.gameWindow().empty(); }));
    second = startSecondCopy(desktop, folder.path(), package);
    ASSERT_FALSE(second.box.empty());
    answerAndSeeItEnd(second);
    EXPECT_TRUE(desktop.soon([&] { return desktop.gameWindow() == game && activeWindow() == game; }));
    const ProgramResult ended = desktop.quit();
    EXPECT_EQ(ended.status, 0) << ended.out << ended.err;
}

/// The command, on the display that DISPLAY names, spelt with that ending: ".0" names its first screen.
std::vector<std::string> withDisplaySpelt(const std::string& ending, std::vector<std::string> command) {
    command.insert(command.begin(), {"sh", "-c", R"sh(DISPLAY="$DISPLAY$0" exec "$@")sh", ending});
    return command;
}

/// A window of some other program, such as the terminal or the file manager that the second copy was started
/// from. It lives as long as this does.
class AnotherProgramsWindow {
public:
    AnotherProgramsWindow() {
        window_ =
            XCreateSimpleWindow(display_.get(), DefaultRootWindow(display_.get()), 0, 0, 200, 200, 0, 0, 0);
        XStoreName(display_.get(), window_, "another program");
        // Where it asks to be: twm has the user place a window that does not say.
        XSizeHints place{};
        place.flags = USPosition;
        XSetWMNormalHints(display_.get(), window_, &place);
        XSelectInput(display_.get(), window_, StructureNotifyMask);
        XMapWindow(display_.get(), window_);
        // A window manager maps it once it has framed it, and only then can it take the keys.
        XEvent event{};
        do {
            XWindowEvent(display_.get(), window_, StructureNotifyMask, &event);
        } while (event.type != MapNotify);
    }
    std::string id() const { return std::to_string(window_); }

private:
    std::unique_ptr<Display, decltype(&XCloseDisplay)> display_{XOpenDisplay(nullptr), XCloseDisplay};
    Window window_ = 0;
};

/// As a click on it gives it the keys, with a window manager or without.
void giveKeysTo(const std::string& window) {
    VirtualDesktop::askWindowManager(window, "_NET_ACTIVE_WINDOW", {2L, 0L, 0L});
    runProgram({"xdotool", "windowfocus", window});
}

TEST_F(DesktopProgram, EscLetGoAsAnotherWindowTakesTheKeysNeitherOpensNorAnswersABox) {
    onEachDesktop([&](VirtualDesktop& desktop) {
        ASSERT_TRUE(desktop.soon([&] { return !desktop.gameWindow().empty(); }));
        // Held in the game, Esc would open the exit box; held in that box, it would answer it.
        for (const bool inTheBox : {false, true}) {
            SCOPED_TRACE(inTheBox ? "held in the exit box" : "held in the game");
            const std::string box = inTheBox ? desktop.openBox() : "";
            const std::string held = inTheBox ? box : desktop.gameWindow();
            ASSERT_FALSE(held.empty());
            giveKeysTo(held);
            ASSERT_TRUE(desktop.soon([&] { return keyboardWindow() == held; }));
            runProgram({"xdotool", "keydown", "Escape"});
            {
                const AnotherProgramsWindow other;
                giveKeysTo(other.id());
                ASSERT_TRUE(desktop.soon([&] { return keyboardWindow() == other.id(); }));
                runProgram({"xdotool", "keyup", "Escape"});
                const std::vector<std::string> before =
                    inTheBox ? std::vector{box} : std::vector<std::string>{};
                EXPECT_TRUE(desktop.keeps([&] {
                    return boxes() == before && keyboardWindow() == other.id();
                })) << "a box opened, or was answered, or took the keys";
            }
            if (inTheBox) {
                EXPECT_TRUE(keepPlaying(desktop, box));
            }
        }
        // Held in the game as the launcher is clicked again, and let go in the second copy's box.
        giveKeysTo(desktop.gameWindow());
        ASSERT_TRUE(desktop.soon([&] { return keyboardWindow() == desktop.gameWindow(); }));
        SecondCopy second = startSecondCopyWithEscHeld(desktop, folder.path(), package);
        ASSERT_FALSE(second.box.empty());
        EXPECT_TRUE(desktop.keeps([&] {
            return boxes() == std::vector{second.box} && keyboardWindow() == second.box;
        })) << "the game opened its exit box, or the second copy's box was answered or lost the keys";
        runProgram({"xdotool", "key", "Return"});
        ASSERT_TRUE(endsSoon(second)) << "Return did not answer the box";
        EXPECT_EQ(second.program.get().status, 1);
    });
}

TEST_F(DesktopProgram, ASecondCopysBoxOverAMinimisedGameHasTheKeysAndReturnBringsTheGameBack) {
    // The same display, named as the open game was started on it and as the launcher starts the second.
    for (const auto& [openOn, secondOn] : {std::pair{"", ""}, {".0", ""}, {"", ".0"}}) {
        SCOPED_TRACE(fmt::format("the open game on :N{}, the second copy on :N{}", openOn, secondOn));
        const host::TemporaryFolder screen;  // a server of its own
        VirtualDesktop desktop{screen.path(), withDisplaySpelt(openOn, {SALON_PROGRAM, "--package", package}),
                               VirtualDesktop::Manager::openbox};
        ASSERT_TRUE(desktop.soon([&] { return !desktop.gameWindow().empty(); }));
        const std::string game = desktop.gameWindow();
        runProgram({"xdotool", "windowminimize", game});
        ASSERT_TRUE(desktop.soon([&] { return desktop.gameWindow().empty(); }));
        // The keys are with another program when the launcher is clicked.
        std::optional<AnotherProgramsWindow> other{std::in_place};
        VirtualDesktop::askWindowManager(other->id(), "_NET_ACTIVE_WINDOW", {2L, 0L, 0L});
        ASSERT_TRUE(desktop.soon([&] { return keyboardWindow() == other->id(); }));

        const ScopedVariable display{"DISPLAY", std::getenv("DISPLAY") + std::string{secondOn}};
        SecondCopy second = startSecondCopy(desktop, folder.path(), package);
        ASSERT_FALSE(second.box.empty());
        EXPECT_THAT(VirtualDesktop::properties(second.box, {"WM_TRANSIENT_FOR"}),
                    HasSubstr(fmt::format("window id # {:#x}", std::stoul(game))));
        EXPECT_TRUE(desktop.soon([&] { return keyboardWindow() == second.box; }));
        runProgram({"xdotool", "key", "Return"});
        ASSERT_EQ(second.program.wait_for(5s), std::future_status::ready) << "Return did not answer the box";
        EXPECT_EQ(second.program.get().status, 1);
        EXPECT_TRUE(desktop.soon([&] { return desktop.gameWindow() == game && activeWindow() == game; }));
        other.reset();  // while its display is there
        const ProgramResult ended = desktop.quit();
        EXPECT_EQ(ended.status, 0) << ended.out << ended.err;
    }
}

TEST_F(DesktopProgram, AnotherCopysBoxTakesTheKeysBackFromTheOpenGameAndEscAnswersItAlone) {
    onEachDesktop([&](VirtualDesktop& desktop) {
        SecondCopy second = startSecondCopy(desktop, folder.path(), package);
        ASSERT_FALSE(second.box.empty());
        // The open game is clicked beside the box, and then given the keys as a window manager may do.
        const std::string game = desktop.gameWindow();
        for (const char* how : {"click", "windowfocus"}) {
            SCOPED_TRACE(how);
            std::vector<std::string> command{"xdotool", "mousemove", "--window", game,
                                             "20",      "20",        "click",    "1"};
            if (how == std::string{"windowfocus"}) command = {"xdotool", "windowfocus", game};
            runProgram(command);
            EXPECT_TRUE(
                desktop.soon([&] { return keyboardWindow() == second.box && boxIsOnTop(second.box); }));
        }
        runProgram({"xdotool", "key", "Escape"});
        ASSERT_TRUE(endsSoon(second)) << "Esc did not answer the box";
        EXPECT_EQ(second.program.get().status, 1);
        EXPECT_TRUE(desktop.soon([&] { return keyboardWindow() == game; }));
        EXPECT_THAT(boxes(), IsEmpty()) << "the game took Esc as well";
    });
}

TEST_F(DesktopProgram, OnceASecondCopysBoxIsAnsweredTheGamesOwnBoxHasTheKeysAgain) {
    // A slow manager shows the second copy's box over the game long after that box took the keys: the
    // game's own box, seeing the game again, must leave them to it.
    onEachDesktop(
        [&](VirtualDesktop& desktop) {
            const std::string exitBox = desktop.openBox();
            ASSERT_FALSE(exitBox.empty());
            SecondCopy second = startSecondCopy(desktop, folder.path(), package);
            ASSERT_FALSE(second.box.empty());
            ASSERT_TRUE(desktop.soon([&] { return keyboardWindow() == second.box; }));
            runProgram({"xdotool", "key", "Return"});
            ASSERT_EQ(second.program.wait_for(5s), std::future_status::ready)
                << "Return did not answer the box";
            EXPECT_EQ(second.program.get().status, 1);
            // The open game comes to the front, and the keys go on to the box that holds it up.
            EXPECT_TRUE(desktop.soon([&] { return keyboardWindow() == exitBox; }));
            runProgram({"xdotool", "key", "Escape"});
            const bool answered = desktop.soon([&] { return desktop.boxWindow().empty(); });
            EXPECT_TRUE(answered) << "Esc did not reach the box";
            if (!answered) keepPlaying(desktop, exitBox);
        },
        {}, {VirtualDesktop::kScreenWidth, VirtualDesktop::kScreenHeight}, kEveryManagerAndASlowOne);
}

TEST_F(DesktopProgram, AKeyHeldDownInABoxAnswersNothingWhenAnotherBoxTakesTheKeys) {
    VirtualDesktop desktop{
        folder.path(), {SALON_PROGRAM, "--package", package}, VirtualDesktop::Manager::openbox};
    SecondCopy second = startSecondCopy(desktop, folder.path(), package);
    ASSERT_FALSE(second.box.empty());
    ASSERT_TRUE(desktop.soon([&] { return keyboardWindow() == second.box; }));
    // Esc held down in the second copy's box while the launcher is clicked once more, and let go in the box
    // of the third.
    SecondCopy third = startSecondCopyWithEscHeld(desktop, folder.path(), package);
    ASSERT_FALSE(third.box.empty());
    EXPECT_TRUE(desktop.keeps([&] {
        return second.program.wait_for(0s) == std::future_status::timeout &&
               Matches(UnorderedElementsAre(second.box, third.box))(boxes());
    })) << "the second copy's box was answered, or the game opened a box of its own";
    // The third copy's box lies over the second's.
    answerAndSeeItEnd(third);
    answerAndSeeItEnd(second);
    const ProgramResult ended = desktop.quit();
    EXPECT_EQ(ended.status, 0) << ended.out << ended.err;
}

TEST_F(DesktopProgram, AKeyHeldDownInTheGameAnswersNoBoxThatOpens) {
    onEachDesktop([&](VirtualDesktop& desktop) {
        ASSERT_TRUE(desktop.soon([&] { return !desktop.gameWindow().empty(); }));
        const std::string first = desktop.openBox();  // once the game takes Esc
        ASSERT_FALSE(first.empty());
        ASSERT_TRUE(keepPlaying(desktop, first));
        // Return held down in the game while Esc opens the box, held on in the box, where the keyboard
        // repeats it as presses of a key that is already down, and then let go.
        runProgram({"xdotool", "search", "--name", "Sparkle Salon ", "windowfocus", "keydown", "Return",
                    "sleep", "0.3", "key", "Escape"});
        std::string box;
        ASSERT_TRUE(
            desktop.soon([&] { return keyboardWindow() == (box = desktop.boxWindow()) && !box.empty(); }));
        runProgram({"xdotool", "keydown", "Return", "sleep", "0.1", "keydown", "Return", "sleep", "0.5",
                    "keyup", "Return"});
        EXPECT_TRUE(desktop.keeps([&] { return boxes() == std::vector{box}; }))
            << "the box was answered, or the game opened another";
        // Space presses the marked button, as on every desktop, and the mark starts on Keep playing.
        runProgram({"xdotool", "key", "space"});
        EXPECT_TRUE(desktop.soon([&] { return desktop.boxWindow().empty(); }));
        EXPECT_FALSE(desktop.gameWindow().empty());
    });
}

TEST_F(DesktopProgram, OnlyAPrimaryPressAndReleaseOnLeaveOrAKeyPressedOnItLeaves) {
    // Places in the exit box, as xdotool takes them after "mousemove --window": its question, Keep playing
    // and Leave.
    using Place = std::pair<const char*, const char*>;
    constexpr Place question{"210", "40"}, keep{"113", "150"}, leave{"305", "150"};
    struct Step {
        Place at;
        std::vector<std::string> then;
    };
    const struct {
        const char* gesture;
        std::vector<Step> steps;
    } gestures[] = {
        {"pressed on the question, let go on Leave",
         {{question, {"mousedown", "1"}}, {leave, {"mouseup", "1"}}}},
        {"pressed on Keep playing, let go on Leave", {{keep, {"mousedown", "1"}}, {leave, {"mouseup", "1"}}}},
        {"a right click on Leave", {{leave, {"click", "3"}}}},
        {"a middle click on Leave", {{leave, {"click", "2"}}}},
        {"a right click on Leave while the primary button, pressed on Keep playing, is down",
         {{keep, {"mousedown", "1"}}, {leave, {"click", "3"}}, {leave, {"mouseup", "1"}}}},
        {"Return held on Keep playing while Tab moves the mark to Leave",
         {{question, {"keydown", "Return", "key", "Tab", "keyup", "Return"}}}},
    };
    onEachDesktop([&](VirtualDesktop& desktop) {
        for (const auto& [gesture, steps] : gestures) {
            SCOPED_TRACE(gesture);
            const std::string box = desktop.openBox();
            ASSERT_FALSE(box.empty()) << "the game ended";
            for (const auto& [at, then] : steps) {
                std::vector<std::string> command{"xdotool", "mousemove", "--window",
                                                 box,       at.first,    at.second};
                command.insert(command.end(), then.begin(), then.end());
                runProgram(command);
            }
            // The box takes its events in turn: when this click finds it, the gesture answered nothing, and
            // had the gesture left, no box would open next.
            EXPECT_TRUE(keepPlaying(desktop, box));
        }
        ASSERT_FALSE(desktop.openBox().empty()) << "the game ended";
    });
}

TEST_F(DesktopProgram, WhenTheOpenGameEndsWhileASecondCopysBoxIsUpTheAnswerOpensTheGame) {
    // The server lives on after the open game, until the test is done with the second copy.
    struct Done {
        std::filesystem::path file;
        ~Done() { std::ofstream{file}; }
    };
    VirtualDesktop desktop{folder.path(),
                           {"sh", "-c", R"sh("$@"; until [ -e "$0" ]; do sleep 0.1; done)sh", folder / "done",
                            SALON_PROGRAM, "--package", package},
                           VirtualDesktop::Manager::openbox};
    const Done done{folder / "done"};
    SecondCopy second = startSecondCopy(desktop, folder.path(), package);
    ASSERT_FALSE(second.box.empty());
    const std::string openGame = desktop.gameWindow();
    const auto close = [](const std::string& window) {
        VirtualDesktop::askWindowManager(window, "_NET_CLOSE_WINDOW", {0L, 2L});
    };
    close(openGame);
    ASSERT_TRUE(desktop.soon([&] { return desktop.gameWindow().empty(); }));

    answerOk(second.box);
    ASSERT_TRUE(desktop.soon([&] { return !desktop.gameWindow().empty(); })) << "no game opened";
    close(desktop.gameWindow());
    ASSERT_EQ(second.program.wait_for(10s), std::future_status::ready);
    const ProgramResult secondGame = second.program.get();
    EXPECT_EQ(secondGame.status, 0) << secondGame.out << secondGame.err;
    EXPECT_THAT(secondGame.err, HasSubstr("already open"));
}

TEST_F(DesktopProgram, WhenTheOpenGameEndsUnderTwoBoxesTheCopyThatOpensItLeavesTheOtherBoxInFront) {
    for (const auto manager : kEveryManager) {
        SCOPED_TRACE(VirtualDesktop::nameOf(manager));
        // The server lives on after the open game, until the test is done with the copies.
        const host::TemporaryFolder screen;
        const std::filesystem::path done = screen / "done";
        VirtualDesktop desktop{screen.path(),
                               {"sh", "-c", R"sh("$@"; until [ -e "$0" ]; do sleep 0.1; done)sh", done,
                                SALON_PROGRAM, "--package", package},
                               manager};
        const std::shared_ptr<void> ends{nullptr, [&](void*) { std::ofstream{done}; }};
        std::vector<SecondCopy> copies;
        for (int launch = 0; launch < 2; ++launch) {
            copies.push_back(startSecondCopy(desktop, folder.path(), package));
            ASSERT_FALSE(copies.back().box.empty());
        }
        // Killed, as a crash would end it, and gone.
        const std::string game =
            linesOf(runProgram({"xdotool", "getwindowpid", desktop.gameWindow()}).out).at(0);
        runProgram({"kill", "-KILL", game});
        ASSERT_TRUE(desktop.soon([&] { return !std::filesystem::exists("/proc/" + game); }));

        // Each box in turn is in front with the keys: the first answered opens the game, the second brings
        // that game forward.
        for (const bool opens : {true, false}) {
            SCOPED_TRACE(opens ? "the first box" : "the second box");
            std::vector<SecondCopy>::iterator keys;
            EXPECT_TRUE(desktop.soon([&] {
                keys = std::ranges::find(copies, keyboardWindow(), &SecondCopy::box);
                return keys != copies.end() && boxIsOnTop(keys->box);
            })) << "no box is in front with the keys";
            if (keys == copies.end()) keys = opens ? copies.begin() : copies.end() - 1;
            runProgram({"xdotool", "windowfocus", keys->box, "key", "Return"});
            if (opens) {
                ASSERT_TRUE(desktop.soon([&] { return !desktop.gameWindow().empty(); })) << "no game opened";
                std::rotate(copies.begin(), keys, keys + 1);  // the opener first
            } else {
                ASSERT_TRUE(endsSoon(*keys));
                EXPECT_EQ(keys->program.get().status, 1);
            }
        }
        EXPECT_TRUE(desktop.soon([&] { return keyboardWindow() == desktop.gameWindow(); }));
        // The game that the first opened ends by its keys.
        ASSERT_FALSE(desktop.openBox().empty());
        runProgram({"xdotool", "key", "Tab", "Return"});
        ASSERT_EQ(copies.front().program.wait_for(10s), std::future_status::ready);
        EXPECT_EQ(copies.front().program.get().status, 0);
    }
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
