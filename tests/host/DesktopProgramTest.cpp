// The salon program itself: in a window under a virtual X server, and on machines where it cannot run.
#include "host/headless/TemporaryFolder.h"
#include "tests/support/Play.h"
#include "tests/support/System.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

struct DesktopProgram : Test {
    static ProgramResult onVirtualDisplay(std::vector<std::string> command, const std::string& server = "") {
        command.insert(command.begin(),
                       {"xvfb-run", "--auto-servernum", "--server-args=-screen 0 800x600x24 " + server});
        return runProgram(command);
    }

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
    expectOneLine(onVirtualDisplay({SALON_PROGRAM, "--package", package}, "-extension GLX"),
                  "no OpenGL ES 2");
}

TEST_F(DesktopProgram, PlaysByMouseLeavesByKeysAndKeepsProgressInTheDataFolder) {
    // The window is 360 x 540 here. The play button slides in, so click where it stops until the map is
    // reported.
    const char* script = R"sh(
        timeout 60 "$0" --package "$2" --log-host 2>"$1" & game=$!
        until grep -qs MRB_SelectLevelScene "$1" || ! kill -0 $game; do
            xdotool search --name 'Sparkle Salon' mousemove --window %1 270 324 click 1
            sleep 0.2
        done
        while kill -0 $game; do
            if xdotool search --name '^Sparkle Salon$'; then xdotool key Return; else xdotool key Escape; fi
            sleep 0.5
        done
        wait $game)sh";
    const ProgramResult salon =
        onVirtualDisplay({"sh", "-c", script, SALON_PROGRAM, folder / "log", package});

    EXPECT_EQ(salon.status, 0) << contentOf(folder / "log");
    EXPECT_THAT(contentOf(folder / "log"), HasSubstr("host: logFlurryEvent(MRB_SelectLevelScene)"));
    EXPECT_EQ(Player{{.dataDir = folder / "sparkle-salon"}}.storedInt("APP_LAUNCH_COUNT"), 2);
}

}  // namespace
