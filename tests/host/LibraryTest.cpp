// libsalon.so as a host links it: the host's own settings are its own. The hosts of this project choose to
// give the memory of large pictures back.
#include "tests/support/Play.h"
#include "tests/support/System.h"

using namespace testing;

namespace {

std::string undefinedSymbols(const std::string& program) {
    const ProgramResult symbols = runProgram({"nm", "--dynamic", "--undefined-only", program});
    EXPECT_EQ(symbols.status, 0) << symbols.err;
    EXPECT_THAT(symbols.out, HasSubstr("fmt")) << program << ": these are not its symbols";
    return symbols.out;
}

}  // namespace

TEST(Library, LeavesTheTuningOfTheAllocatorToTheHost) {
    EXPECT_THAT(undefinedSymbols(GAME_LIBRARY), Not(HasSubstr("mallopt")));
    for (const char* host : {SALON_PROGRAM, DRIVE_PROGRAM})
        EXPECT_THAT(undefinedSymbols(host), HasSubstr("mallopt")) << host;
}
