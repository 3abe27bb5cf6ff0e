// The whole game on a damaged package. Single files, the settings and a full disk are in tests/engine.
#include "tests/support/Play.h"
#include "tests/support/System.h"

using namespace testing;
namespace fs = std::filesystem;

namespace {

TEST(BadInput, APackageCutShortIsLoggedAndTheGameRuns) {
    const host::TemporaryFolder package;
    for (const auto& entry : fs::recursive_directory_iterator{host::builtPackage()}) {
        if (!entry.is_regular_file()) continue;
        putFile(package / entry.path().lexically_relative(host::builtPackage()),
                contentOf(entry).substr(0, 60));
    }
    Player child{{.packageDir = package.path()}};
    child.wait(3s).screenshot();
    child.back();

    EXPECT_THAT(child.events().log, Contains(HasSubstr("ui_bg_kj.jpg")));
    EXPECT_TRUE(child.asked("showExitConfirmDlg()"));
}

}  // namespace
