// salon-shots as a script sees it: an option is never taken for the folder to fill.
#include "tests/support/Play.h"
#include "tests/support/System.h"

#include <filesystem>

using namespace testing;

TEST(Shots, AnswersAnOptionWithTheUsageAndMakesNoFolderOfIt) {
    struct Case {
        const char* option;
        int status;
        bool toError;
    };
    for (const auto [option, status, toError] :
         {Case{"--help", 0, false}, {"-h", 0, false}, {"--size", 2, true}}) {
        const ProgramResult result = runProgram({SHOTS_PROGRAM, option, "Title"});
        EXPECT_EQ(result.status, status) << option;
        EXPECT_THAT(toError ? result.err : result.out, HasSubstr("usage: salon-shots DIR")) << option;
        EXPECT_FALSE(std::filesystem::exists(option)) << option;
    }
}
