// What the kept files leave behind when a call fails on the way, and what their log does when it cannot
// write.
#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/KeptFiles.h"
#include "engine/storage/Settings.h"
#include "engine/storage/SystemCalls.h"
#include "host/headless/TemporaryFolder.h"
#include "tests/support/OtherCopy.h"
#include "tests/support/Play.h"
#include "tests/support/System.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <new>

namespace {

namespace fs = std::filesystem;

/// Puts the system's own calls back, however the test ends.
struct RealCallsAfterwards {
    ~RealCallsAfterwards() { engine::systemCalls() = engine::realSystemCalls(); }
};

/// Every name in the folder, hidden ones too.
std::vector<std::string> everyNameIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator{folder}) names.push_back(entry.path().filename());
    return names;
}

/// Standard input closed, so that the next file opened takes descriptor 0, as in a program started without
/// it.
class WithoutStandardInput {
public:
    WithoutStandardInput() : saved_(dup(STDIN_FILENO)) { close(STDIN_FILENO); }
    ~WithoutStandardInput() {
        dup2(saved_, STDIN_FILENO);
        close(saved_);
    }
    WithoutStandardInput(const WithoutStandardInput&) = delete;
    WithoutStandardInput& operator=(const WithoutStandardInput&) = delete;

private:
    int saved_;
};

/// How often a call was made, for the fakes below, which cannot hold state of their own.
int calls = 0;

TEST(KeptFiles, ADraftThatThisCopyMadeAndGaveUpIsRemovedAtOnce) {
    struct Case {
        const char* what;
        void (*fail)(engine::SystemCalls& calls);
        bool withoutStandardInput = false;
    };
    const Case cases[] = {
        {"it took descriptor 0 and cannot be moved above the streams",
         [](engine::SystemCalls& table) {
             table.duplicate = [](int, int) {
                 errno = EMFILE;
                 return -1;
             };
         },
         true},
        {"every lock of a draft says that another holds it",
         [](engine::SystemCalls& table) {
             table.flock = [](int, int) {
                 errno = EWOULDBLOCK;
                 return -1;
             };
         }},
        // A removal cut short by a signal is tried again, as every other call is.
        {"every lock of a draft says that another holds it, and every other removal meets a signal",
         [](engine::SystemCalls& table) {
             table.flock = [](int, int) {
                 errno = EWOULDBLOCK;
                 return -1;
             };
             table.unlinkat = [](int folder, const char* name, int flags) {
                 if (++calls % 2 == 1) {
                     errno = EINTR;
                     return -1;
                 }
                 return engine::realSystemCalls().unlinkat(folder, name, flags);
             };
         }},
    };
    for (const Case& at : cases) {
        const host::TemporaryFolder data;
        const engine::Folder folder = engine::Folder::open(data.path());
        ASSERT_TRUE(folder.isOpen());
        const RealCallsAfterwards restore;
        calls = 0;
        at.fail(engine::systemCalls());
        engine::Outcome written{};
        {
            std::optional<WithoutStandardInput> closed;
            if (at.withoutStandardInput) closed.emplace();
            written = folder.write("settings.xml", "<settings/>");
        }
        engine::systemCalls() = engine::realSystemCalls();
        EXPECT_FALSE(written) << at.what;
        EXPECT_THAT(everyNameIn(data.path()), testing::IsEmpty()) << at.what;
    }
}

TEST(KeptFiles, ASweepEndsOnADiskWhoseListingNeverDoes) {
    constexpr int kGivesUpAfter = 1 << 20;
    const host::TemporaryFolder data;
    putFile(data / "0.png", "a picture");
    const engine::Folder folder = engine::Folder::open(data.path());
    const RealCallsAfterwards restore;
    calls = 0;
    // The same part of the listing, again and again, until a bound far beyond the game's.
    engine::systemCalls().listing = [](int file, void* entries, std::size_t size) -> ssize_t {
        if (++calls == kGivesUpAfter) return 0;
        static thread_local std::vector<char> first;
        if (first.empty()) {
            first.resize(size);
            const ssize_t got = engine::realSystemCalls().listing(file, first.data(), size);
            first.resize(static_cast<std::size_t>(std::max<ssize_t>(got, 0)));
        }
        std::memcpy(entries, first.data(), first.size());
        return static_cast<ssize_t>(first.size());
    };
    const std::vector<std::string> removed = folder.removeFilesNamed(R"(.+\.png)", {});
    engine::systemCalls() = engine::realSystemCalls();
    EXPECT_LT(calls, kGivesUpAfter);
    EXPECT_THAT(removed, testing::Contains("0.png"));
}

TEST(KeptFiles, ALogThatCannotBeWrittenForWantOfMemoryCostsNoSaveAnException) {
    const host::TemporaryFolder data;
    const OtherCopy holder{data.path()};
    ASSERT_TRUE(holder.holds());
    const Player keptOut{{.dataDir = data.path()}};
    const auto logged =
        std::exchange(engine::witness().logged, [](std::string_view) { throw std::bad_alloc{}; });
    bool flushed = true, written = true;
    EXPECT_NO_THROW(flushed = engine::settings().flush());
    EXPECT_NO_THROW(written = engine::writeFile(data / "0.png", "a picture"));
    engine::witness().logged = logged;
    EXPECT_FALSE(flushed);
    EXPECT_FALSE(written);
    EXPECT_FALSE(exists(data / "0.png"));
}

}  // namespace
