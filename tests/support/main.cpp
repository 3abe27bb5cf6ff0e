// The main of every test program. It fails any test in which the game asks for something that the package
// lacks, and shows the game's log only for a test that failed.
#include <cstdlib>
#include <set>

#include "tests/support/Play.h"

namespace {

std::set<std::string> missed;
std::set<std::string> expectedMissing;
std::string gameLog;

class PackageWatch : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        missed.clear();
        expectedMissing.clear();
        gameLog.clear();
        witness().missing = [](std::string_view name) { missed.emplace(name); };
        witness().logged = [](std::string_view line) { gameLog += fmt::format("  {}\n", line); };
    }

    void OnTestEnd(const testing::TestInfo& test) override {
        EXPECT_EQ(missed, expectedMissing) << "The game asked for files or frames that the package lacks.";
        if (test.result()->Failed() && !gameLog.empty()) fmt::print("The game's log:\n{}", gameLog);
    }
};

}  // namespace

void expectMissing(std::string name) {
    expectedMissing.insert(std::move(name));
}

int main(int count, char** arguments) {
    // Many games run side by side in the tests, and a rasteriser thread for every core only slows them down.
    setenv("LP_NUM_THREADS", "2", /*replace=*/0);
    testing::InitGoogleMock(&count, arguments);
    testing::UnitTest::GetInstance()->listeners().Append(new PackageWatch);
    return RUN_ALL_TESTS();
}
