// salon-drive as a script sees it: options, lines in, JSON out.
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "tests/support/Play.h"
#include "tests/support/System.h"
#include "tests/support/Trace.h"

using namespace testing;
using Json = nlohmann::json;
namespace fs = std::filesystem;

namespace {

// Runs the drive program as a process of its own, with options on its command line and a script on
// its standard input, and judges it by its exit status, its JSON answers, its log and the files it
// leaves. drive serves the runs that should end with status 0: it parses one value from each line
// of output, in order, so a test finds an answer by the place of its command in the script. Tests
// that expect another status, wrap the program in a shell or read its standard error call
// runProgram or traceProgram themselves. Several run the program again on the same data folder, to
// see what the first run stored.
std::vector<Json> drive(std::vector<std::string> options, const std::string& script) {
    options.insert(options.begin(), DRIVE_PROGRAM);
    const ProgramResult result = runProgram(options, script);
    EXPECT_EQ(result.status, 0) << result.err;
    std::vector<Json> answers;
    for (const std::string& line : linesOf(result.out)) answers.push_back(Json::parse(line));
    return answers;
}

// Searches depth first, a node before its children, and gives a copy of the first match. Null
// means that nothing below shows the image, so a child's result is tested for null before it is
// passed up. A node that does not match must have a children list, or at() throws.
Json nodeShowing(const Json& node, const std::string& image) {
    if (node.value("image", "") == image) return node;
    for (const Json& child : node.at("children")) {
        if (Json found = nodeShowing(child, image); !found.is_null()) return found;
    }
    return {};
}

TEST(Drive, StoresSettingsAndKeepsThemInTheDataFolder) {
    const host::TemporaryFolder data;
    drive({"--data", data / "new", "--set", "FLAG=true", "--set", "NUMBER=-3"}, "");
    // The launch count is 2 because the run above, though its script was empty, already counted as
    // a launch. A setting that nobody stored is answered with ok and null, not with an error. The
    // last command has no line end and is answered all the same.
    EXPECT_THAT(drive({"--data", data / "new"}, "get FLAG\nget NUMBER\nget APP_LAUNCH_COUNT\nget OTHER"),
                ElementsAre(Json{{"ok", true}, {"value", true}}, Json{{"ok", true}, {"value", -3}},
                            Json{{"ok", true}, {"value", 2}}, Json{{"ok", true}, {"value", nullptr}}));
}

TEST(Drive, FindsItselfAndPlaysWhereTheSystemsTablesAreNotMounted) {
    // An empty file system over /proc, as in a sandbox; the sanitisers read their options there, and find
    // them in the one file that it holds.
    constexpr const char* kWithoutProc =
        R"(mount -t tmpfs none /proc && mkdir /proc/self && printf 'ASAN_OPTIONS=detect_leaks=0\0' )"
        R"(>/proc/self/environ && cd "$0" && {})";
    // Tries the mount alone first, in a mount namespace with private propagation, so that the
    // machine's own /proc stays as it is. Where that is refused the test is skipped, not failed.
    if (runProgram({"unshare", "-m", "--propagation", "private", "sh", "-c", "mount -t tmpfs none /proc"})
            .status != 0)
        GTEST_SKIP() << "this machine cannot start a program without /proc";
    const fs::path program = DRIVE_PROGRAM;
    // Each text is put in at the braces of kWithoutProc, after the change into $0, the temporary
    // folder. $1 is then the program's own folder: the first way drops it, having it in PATH
    // already, and the second goes there before dropping it. After the shift, "$@" holds the
    // program's options alone.
    const std::pair<const char*, std::string> ways[] = {
        {"by its name alone, along PATH",
         fmt::format(R"(shift && PATH="{}:$PATH" exec salon-drive "$@")", program.parent_path().string())},
        {"by a path from its own folder", R"(cd "$1" && shift && exec ./salon-drive "$@")"},
    };
    for (const auto& [way, start] : ways) {
        const host::TemporaryFolder folder;
        const fs::path data = folder / "data";
        const ProgramResult run = runProgram(
            {"unshare", "-m", "--propagation", "private", "sh", "-c", fmt::format(kWithoutProc, start),
             folder.path(), program.parent_path(), "--data", data, "--set", "LEVEL_4_PASSED=true"},
            "tick 5\n");
        EXPECT_EQ(run.status, 0) << way << "\n" << run.err;
        // Read back by an ordinary run, with /proc in place, so the setting must have reached the
        // folder on disk.
        EXPECT_THAT(drive({"--data", data}, "get LEVEL_4_PASSED"),
                    ElementsAre(Json{{"ok", true}, {"value", true}}))
            << way;
    }
}

TEST(Drive, AnswersEachBadLineWithAnErrorAndGoesOn) {
    const std::vector<std::string> bad = {
        "",           "dance",    "\xff\xfe",         "tick",
        "tick -1",    "tick 1.5", "tick 99999999999", "down 1",
        "down nan 2", "up 1 2 x", "back 1",           "shot /nowhere/a.png"};
    // Twelve bad lines and this good one must give thirteen answers, the empty line's included, so
    // that answers[line] belongs to bad[line]. The good line comes last to show that the program
    // still listens, and its blanks and carriage return must not spoil it.
    const auto answers = drive({}, fmt::format("{}\n  tick 1 \r\n", fmt::join(bad, "\n")));

    ASSERT_EQ(answers.size(), bad.size() + 1);
    for (std::size_t line = 0; line < bad.size(); ++line) {
        EXPECT_EQ(answers[line].at("ok"), false) << bad[line];
        EXPECT_TRUE(answers[line].at("error").is_string());
    }
    // The outer parentheses keep the commas within the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(answers.back(), (Json{{"ok", true}}));
}

TEST(Drive, RefusesBadOptions) {
    // The first entry spells out its type and the others take it over. In the last one --help
    // stands where the folder of --data belongs: it has to be refused with status 2, neither made
    // into a folder nor answered as a request for help, which ends with 0.
    for (auto [option, value] : {std::pair{"--size", "0x5"},
                                 {"--lang", "xx"},
                                 {"--set", "A=b"},
                                 {"--fast", "1"},
                                 {"--data", "--help"}}) {
        const host::TemporaryFolder working;  // where a word taken for a folder would be made
        const ProgramResult result = runProgram({DRIVE_PROGRAM, option, value}, "", working.path());
        EXPECT_EQ(result.status, 2) << option;
        EXPECT_THAT(result.err, HasSubstr("usage:"));
        EXPECT_TRUE(std::filesystem::is_empty(working.path())) << option << " " << value;
    }
}

TEST(Drive, GivesItsUsageWhenAsked) {
    for (const auto& options :
         std::vector<std::vector<std::string>>{{"-h"}, {"--help"}, {"--size", "320x480", "--help"}}) {
        std::vector<std::string> command{DRIVE_PROGRAM};
        command.insert(command.end(), options.begin(), options.end());
        // The script holds a command, yet the output has to begin with the usage: asking for help
        // comes before playing, even after another valid option.
        const ProgramResult result = runProgram(command, "tick 1\n");
        EXPECT_EQ(result.status, 0) << options.back();
        EXPECT_THAT(result.out, StartsWith("usage: salon-drive "));
        EXPECT_EQ(result.err, "");
    }
}

// Level 1 is behind the child, and the car waits at level 2: play, start on its card, and next on its
// overview bring her to its display, where the picture can be saved or mailed.
const std::vector<std::string> kAtLevel2{"--set", "LEVEL_1_PASSED=true", "--set", "LEVEL_1_MINI=true",
                                         "--set", "LevelIndexCarIn=11"};
// Three taps, each a down and an up at one point, with ticks after them to let the next scene
// arrive. The first lands on the play button, which the title test finds at 240, 192. The text
// ends with a line end, so callers append their own commands directly.
constexpr const char* kToItsDisplay =
    "tick 60\ndown 240 192\nup 240 192\ntick 120\n"
    "down 290 450\nup 290 450\ntick 240\n"
    "down 275.2 386\nup 275.2 386\ntick 240\n";

TEST(Drive, ShowsTheTitleAndPressesPlay) {
    const host::TemporaryFolder folder;
    const std::string shot = folder / "the title.png";
    // Nine commands, so answers[0] is the first tick, [1] the tree, [2] the events, [5] the stats
    // and [8] the second events. The shot and the stats come after the context is lost, so they
    // show that the scene is drawn again. The shot's path has a space in it and must be read
    // whole.
    const auto answers = drive({"--size", "320x480"}, "tick 60\ntree\nevents\nlose-context\nshot " + shot +
                                                          "\nstats\ndown 240 192 3\nup 240 192 3\nevents\n");
    ASSERT_EQ(answers.size(), 9u);

    const Json play = nodeShowing(answers[1].at("root"), "ui_start_1.png");
    EXPECT_EQ(play.at("class"), "MenuItem");
    EXPECT_EQ(play.at("enabled"), true);
    EXPECT_EQ(play.at("at"), (Json{240, 192}));
    EXPECT_EQ(answers[2].at("sounds"), Json{"game.mp3"});
    EXPECT_EQ(Image::decode(contentOf(shot)).value().height, 480);
    EXPECT_GT(answers[5].at("drawCalls"), 0);
    // The comparison is with the whole list, so the music reported by the earlier events command
    // must not turn up a second time.
    EXPECT_EQ(answers[8].at("sounds"), Json{"sub_button.wav"});
    EXPECT_THAT(answers[8].at("host").get<std::vector<std::string>>(),
                Contains("logFlurryEvent(MRB_SelectLevelScene)"));
}

TEST(Drive, MailOnAFullDiskHandsTheHostAPathWhereNoPictureLies) {
    if (runProgram({"unshare", "--user", "--map-root-user", "--mount", "true"}).status != 0)
        GTEST_SKIP() << "this machine gives no file system of one's own";
    const host::TemporaryFolder data;
    // A small file system of the program's own, full before the game starts. It goes with the program, so
    // what is on it at the end is listed then.
    const char* onAFullDisk = R"sh(mount -t tmpfs -o size=64k tmpfs "$0" || exit 125
        head -c 1M /dev/zero > "$0/filler" 2>/dev/null; "$@"; status=$?; ls "$0" >&2; exit $status)sh";
    // The shell takes the data folder as $0 and the program with its options as "$@". Status 125
    // marks a failed mount, and the program's own status is kept in a variable, since ls would
    // otherwise replace it.
    std::vector<std::string> command{"unshare", "--user",    "--map-root-user", "--mount",    "sh",
                                     "-c",      onAFullDisk, data.path(),       DRIVE_PROGRAM};
    command.insert(command.end(), kAtLevel2.begin(), kAtLevel2.end());
    command.insert(command.end(), {"--data", data.path()});
    const ProgramResult result = runProgram(
        command, fmt::format("{}events\ndown 248 456\nup 248 456\ntick 10\nevents\n", kToItsDisplay));
    ASSERT_EQ(result.status, 0) << result.err;
    std::vector<std::vector<std::string>> hostCalls;
    // Only answers to the events command are expected to have a host list. The first takes what
    // led up to the display, so the second holds just what the tap on mail caused.
    for (const std::string& line : linesOf(result.out)) {
        if (const Json answer = Json::parse(line); answer.contains("host"))
            hostCalls.push_back(answer["host"]);
    }
    ASSERT_EQ(hostCalls.size(), 2u);
    EXPECT_THAT(hostCalls[0], Contains("logFlurryEvent(MRB_DisplayScene)"));
    EXPECT_THAT(hostCalls[1],
                ElementsAre(fmt::format("shareByEmailWithFile({})", (data / "screen.png").string())));
    EXPECT_THAT(result.err, HasSubstr("screen.png: No space left on device"));
    // Whole lines are compared here. A line "screen.png" could come only from the listing, while
    // the log's "screen.png: No space left on device" does not match it. Finding "filler" shows
    // that the listing was made at all.
    EXPECT_THAT(linesOf(result.err), AllOf(Contains("filler"), Not(Contains("screen.png"))));
}

// In the pipe's case descriptor 3 keeps the real standard output, so only the log enters the pipe.
// pipefail lets the program's failure through, as the status of true alone would be 0.
TEST(Drive, PlaysAndSavesWhereverItsAnswersAndItsLogCannotGo) {
    // Each way runs the program, "$@", with its answers or its log going where they cannot be written; "$0"
    // is a folder for its own files.
    const std::pair<const char*, const char*> ways[] = {
        {"without standard error", R"(exec "$@" 2>&-)"},
        {"with its log on a full disk", R"(exec "$@" 2>/dev/full)"},
        {"with its answers on a full disk", R"(exec "$@" >/dev/full)"},
        // Whatever is written into the pipe first waits until its reader has gone.
        {"with its log into a pipe that nobody reads",
         R"(set -o pipefail; exec 3>&1; { head -c 1000000 /dev/zero 2>&-; "$@" 2>&1 >&3; } | true)"},
        {"with every write of its log failing",
         R"(exec strace -f -qq -o /dev/null --seccomp-bpf -e trace=write -e inject=write:error=EIO -P "$0/log" )"
         R"(-- "$@" 2>"$0/log")"},
    };
    for (const auto& [way, shell] : ways) {
        const host::TemporaryFolder folder;
        const fs::path data = folder / "data";
        std::vector<std::string> command{"bash", "-c", shell, folder.path(), DRIVE_PROGRAM, "--data", data};
        command.insert(command.end(), kAtLevel2.begin(), kAtLevel2.end());
        const ProgramResult result =
            runProgram(command, fmt::format("{}down 296 456\nup 296 456\ntick 10\n", kToItsDisplay));
        EXPECT_EQ(result.status, 0) << way << "\n" << result.err;

        // A second run, with its streams in order, reads what the first one stored, because in one
        // of the ways the first run's answers are lost.
        EXPECT_THAT(drive({"--data", data}, "get LEVEL_2_PASSED\nget CAKE_PICTURE"),
                    ElementsAre(Json{{"ok", true}, {"value", true}}, Json{{"ok", true}, {"value", 1}}))
            << way;
        EXPECT_TRUE(fs::exists(data / "album/0.png")) << way;
        // The walk goes down into subfolders, so the album's pictures are searched too.
        for (const auto& file : fs::recursive_directory_iterator{data}) {
            if (!file.is_regular_file()) continue;
            EXPECT_THAT(contentOf(file), Not(HasSubstr("~~~~"))) << way << " " << file;
        }
    }
}

/// Whether strace shows the call on descriptor 0, 1 or 2: "write(2</data>, ..." or "openat(...) =
/// 1</data/a>".
bool namesAStream(const std::string& call) {
    // The digit must follow one of these marks and be followed directly by "<", so longer numbers
    // do not count: "write(12</data/a>" has neither "(1<" nor "(2<", while "openat(...) =
    // 1</data/a>" is found through "= 1<".
    for (const char* before : {"(", ", ", "= "}) {
        for (const char stream : {'0', '1', '2'}) {
            if (call.find(fmt::format("{}{}<", before, stream)) != std::string::npos) return true;
        }
    }
    return false;
}

TEST(Drive, StartedWithoutItsStandardStreamsGivesTheirNumbersToNoFileOfItsFolder) {
    // A file opened takes the lowest free number: the data folder, a draft or a picture would take the place
    // of a stream that the program was started without, and be given the commands, the answers or the log.
    for (const char* closed : {"2>&-", ">&- 2>&-", "<&- >&- 2>&-"}) {
        const host::TemporaryFolder folder;
        // Links in the folder's path are resolved first, so that the trace is asked about the real
        // path.
        const fs::path data = fs::canonical(folder.path()) / "data";
        std::vector<std::string> command{
            "sh", "-c", fmt::format(R"(exec "$@" {})", closed), "sh", DRIVE_PROGRAM, "--data", data};
        command.insert(command.end(), kAtLevel2.begin(), kAtLevel2.end());
        const TracedRun run = traceProgram(
            command, {data}, {}, fmt::format("{}down 296 456\nup 296 456\ntick 10\n", kToItsDisplay));
        EXPECT_EQ(run.program.status, 0) << closed << "\n" << run.program.err;
        // Without this check an empty trace would pass the test below with nothing looked at. In
        // the last way standard input is closed as well, so the calls must come without the script
        // being read.
        EXPECT_FALSE(run.calls.empty());
        std::vector<std::string> onAStream;
        for (const SystemCall& call : run.calls) {
            if (namesAStream(call.line)) onAStream.push_back(call.line);
        }
        EXPECT_THAT(onAStream, IsEmpty()) << closed;
    }
}

}  // namespace
