// salon-drive as a script sees it: options, lines in, JSON out.
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "tests/support/Play.h"
#include "tests/support/System.h"

using namespace testing;
using Json = nlohmann::json;

namespace {

std::vector<Json> drive(std::vector<std::string> options, const std::string& script) {
    options.insert(options.begin(), DRIVE_PROGRAM);
    const ProgramResult result = runProgram(options, script);
    EXPECT_EQ(result.status, 0) << result.err;
    std::vector<Json> answers;
    for (const std::string& line : linesOf(result.out)) answers.push_back(Json::parse(line));
    return answers;
}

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
    EXPECT_THAT(drive({"--data", data / "new"}, "get FLAG\nget NUMBER\nget APP_LAUNCH_COUNT\nget OTHER"),
                ElementsAre(Json{{"ok", true}, {"value", true}}, Json{{"ok", true}, {"value", -3}},
                            Json{{"ok", true}, {"value", 2}}, Json{{"ok", true}, {"value", nullptr}}));
}

TEST(Drive, AnswersEachBadLineWithAnErrorAndGoesOn) {
    const std::vector<std::string> bad = {
        "",           "dance",    "\xff\xfe",         "tick",
        "tick -1",    "tick 1.5", "tick 99999999999", "down 1",
        "down nan 2", "up 1 2 x", "back 1",           "shot /nowhere/a.png"};
    const auto answers = drive({}, fmt::format("{}\n  tick 1 \r\n", fmt::join(bad, "\n")));

    ASSERT_EQ(answers.size(), bad.size() + 1);
    for (std::size_t line = 0; line < bad.size(); ++line) {
        EXPECT_EQ(answers[line].at("ok"), false) << bad[line];
        EXPECT_TRUE(answers[line].at("error").is_string());
    }
    EXPECT_EQ(answers.back(), (Json{{"ok", true}}));
}

TEST(Drive, RefusesBadOptions) {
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
        const ProgramResult result = runProgram(command, "tick 1\n");
        EXPECT_EQ(result.status, 0) << options.back();
        EXPECT_THAT(result.out, StartsWith("usage: salon-drive "));
        EXPECT_EQ(result.err, "");
    }
}

TEST(Drive, ShowsTheTitleAndPressesPlay) {
    const host::TemporaryFolder folder;
    const std::string shot = folder / "the title.png";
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
    // Level 1 is behind the child, and the car waits at level 2: play, start on its card, next on its
    // overview, and mail on the display.
    const char* mailFromTheDisplay =
        "tick 60\ndown 240 192\nup 240 192\ntick 120\n"
        "down 290 450\nup 290 450\ntick 240\n"
        "down 275.2 386\nup 275.2 386\ntick 240\n"
        "events\ndown 248 456\nup 248 456\ntick 10\nevents\n";
    const ProgramResult result =
        runProgram({"unshare", "--user", "--map-root-user", "--mount", "sh", "-c", onAFullDisk, data.path(),
                    DRIVE_PROGRAM, "--data", data.path(), "--set", "LEVEL_1_PASSED=true", "--set",
                    "LEVEL_1_MINI=true", "--set", "LevelIndexCarIn=11"},
                   mailFromTheDisplay);
    ASSERT_EQ(result.status, 0) << result.err;
    std::vector<std::vector<std::string>> hostCalls;
    for (const std::string& line : linesOf(result.out)) {
        if (const Json answer = Json::parse(line); answer.contains("host"))
            hostCalls.push_back(answer["host"]);
    }
    ASSERT_EQ(hostCalls.size(), 2u);
    EXPECT_THAT(hostCalls[0], Contains("logFlurryEvent(MRB_DisplayScene)"));
    EXPECT_THAT(hostCalls[1],
                ElementsAre(fmt::format("shareByEmailWithFile({})", (data / "screen.png").string())));
    EXPECT_THAT(result.err, HasSubstr("screen.png: No space left on device"));
    EXPECT_THAT(linesOf(result.err), AllOf(Contains("filler"), Not(Contains("screen.png"))));
}

}  // namespace
