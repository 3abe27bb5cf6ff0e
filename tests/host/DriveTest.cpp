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
        const ProgramResult result = runProgram({DRIVE_PROGRAM, option, value});
        EXPECT_EQ(result.status, 2) << option;
        EXPECT_THAT(result.err, HasSubstr("usage:"));
        EXPECT_FALSE(std::filesystem::exists(value)) << value;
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

}  // namespace
