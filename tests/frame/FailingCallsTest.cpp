// Every call that the game makes on its files fails in turn, once, as a disk, a full file system or a signal
// makes one fail: at a launch, at a picture's save, and at the start of a copy that another keeps out. After
// each, the child's levels are there at the next launch, no draft or copy of a picture is left once it has
// been, she was told at most once that progress cannot be saved, and a copy that was kept out changed
// nothing at all.
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <map>

#include "Classes/toolkit/ui/QBUtilities.h"
#include "engine/storage/HeldFolder.h"
#include "engine/storage/SystemCalls.h"
#include "tests/support/OtherCopy.h"
#include "tests/support/Play.h"
#include "tests/support/System.h"

using namespace testing;
namespace fs = std::filesystem;

namespace {

/// How the chosen call fails.
enum class Fault { eio, enospc, eintr, eagain, shortTransfer };
constexpr const char* kFaultNames[] = {"EIO", "ENOSPC", "EINTR", "EAGAIN", "a short read or write"};

struct Failing {
    long at = 0;  ///< the call that fails, counted from 1; 0 for none
    Fault fault = Fault::eio;
    long made = 0;
};
Failing failing;

int errorOf(Fault fault) {
    switch (fault) {
        case Fault::enospc: return ENOSPC;
        case Fault::eintr: return EINTR;
        case Fault::eagain: return EAGAIN;
        default: return EIO;
    }
}

/// Whether this call is the one to fail. A short transfer is a fault of reads and writes alone, so only
/// they are counted for it.
bool failsNow(bool transfers) {
    if (failing.fault == Fault::shortTransfer && !transfers) return false;
    return ++failing.made == failing.at;
}

template <class Result>
Result failed() {
    errno = errorOf(failing.fault);
    return static_cast<Result>(-1);
}

const engine::SystemCalls& real() {
    return engine::realSystemCalls();
}

const engine::SystemCalls kFailing{
    .openat = [](int f, const char* n, int fl,
                 mode_t m) { return failsNow(false) ? failed<int>() : real().openat(f, n, fl, m); },
    // The descriptor is gone whatever close says.
    .close = [](int f) { return failsNow(false) ? (real().close(f), failed<int>()) : real().close(f); },
    .fstat = [](int f, struct stat* s) { return failsNow(false) ? failed<int>() : real().fstat(f, s); },
    .fstatat = [](int d, const char* n, struct stat* s,
                  int fl) { return failsNow(false) ? failed<int>() : real().fstatat(d, n, s, fl); },
    .read = [](int f, void* b, std::size_t n) -> ssize_t {
        if (!failsNow(true)) return real().read(f, b, n);
        return failing.fault == Fault::shortTransfer ? 0 : failed<ssize_t>();
    },
    .write = [](int f, const void* b, std::size_t n) -> ssize_t {
        if (!failsNow(true)) return real().write(f, b, n);
        return failing.fault == Fault::shortTransfer ? real().write(f, b, std::max<std::size_t>(n / 2, 1))
                                                     : failed<ssize_t>();
    },
    .fsync = [](int f) { return failsNow(false) ? failed<int>() : real().fsync(f); },
    .flock = [](int f, int o) { return failsNow(false) ? failed<int>() : real().flock(f, o); },
    .renameat2 = [](int a, const char* b, int c, const char* d,
                    unsigned e) { return failsNow(false) ? failed<int>() : real().renameat2(a, b, c, d, e); },
    .linkat = [](int a, const char* b, int c, const char* d,
                 int e) { return failsNow(false) ? failed<int>() : real().linkat(a, b, c, d, e); },
    .unlinkat = [](int d, const char* n,
                   int f) { return failsNow(false) ? failed<int>() : real().unlinkat(d, n, f); },
    .mkdirat = [](int d, const char* n,
                  mode_t m) { return failsNow(false) ? failed<int>() : real().mkdirat(d, n, m); },
    .duplicate = [](int f, int l) { return failsNow(false) ? failed<int>() : real().duplicate(f, l); },
    .listing = [](int d, void* e,
                  std::size_t s) { return failsNow(false) ? failed<ssize_t>() : real().listing(d, e, s); },
};

/// The calls of what runs within fail as `failing` says, and the system's own serve again afterwards.
class FailingCalls {
public:
    FailingCalls(long at, Fault fault) {
        failing = {.at = at, .fault = fault};
        engine::systemCalls() = kFailing;
    }
    ~FailingCalls() { engine::systemCalls() = real(); }
    FailingCalls(const FailingCalls&) = delete;
    FailingCalls& operator=(const FailingCalls&) = delete;
};

constexpr const char* kPassed[] = {"LEVEL_1_PASSED", "LEVEL_2_PASSED", "LEVEL_3_PASSED"};

int toldCannotSave(const Player& child) {
    return static_cast<int>(std::ranges::count_if(
        child.events().host, [](const std::string& call) { return call.starts_with("cannotSaveProgress"); }));
}

/// What the next launch finds amiss in the folder, or nothing.
std::string amissAtTheNextLaunch(const fs::path& data) {
    std::string amiss;
    {
        const Player next{{.dataDir = data}};
        for (const char* level : kPassed) {
            if (!next.storedBool(level)) amiss += fmt::format(" {} was lost;", level);
        }
    }
    for (const auto& [name, bytes] : everythingIn(data)) {
        if (name.ends_with(".draft")) amiss += fmt::format(" a draft {} was left;", name);
        if (name.find('/') == name.npos && name.ends_with(".png") && name != "screen.png")
            amiss += fmt::format(" a copy {} was left;", name);
    }
    return amiss;
}

void passFirstLevels(const fs::path& data) {
    LaunchOptions options{.dataDir = data};
    for (const char* level : kPassed) options.stored[level] = true;
    const Player child{options};
}

/// What the next launch finds amiss, and a child told more than once.
std::string amissAfter(const fs::path& data, int told) {
    std::string amiss = amissAtTheNextLaunch(data);
    if (told > 1) amiss += fmt::format(" told {} times;", told);
    return amiss;
}

/// Launches the game, and saves a picture when asked: how often she was told that progress cannot be saved.
int launch(const LaunchOptions& options, bool savingAPicture) {
    Player child{options};
    if (savingAPicture) {
        QBUtilities::saveScreenToFile(QBUtilities::albumFileName(), {stage().runningScene()});
        QBUtilities::save();
    }
    child.tick();
    return toldCannotSave(child);
}

/// Plays the part under each fault at each of its calls in turn, checking after each what `check` says.
void walk(const char* what, const std::function<void(const fs::path& data)>& prepare,
          const std::function<void(const fs::path& data)>& play,
          const std::function<std::string(const fs::path& data)>& check) {
    long calls = 0;
    {
        const host::TemporaryFolder data;
        prepare(data.path());
        const FailingCalls counting{0, Fault::eio};
        play(data.path());
        calls = failing.made;
        EXPECT_EQ(check(data.path()), "") << what << ": with no fault";
    }
    ASSERT_GT(calls, 0) << what;
    for (const Fault fault : {Fault::eio, Fault::enospc, Fault::eintr, Fault::eagain, Fault::shortTransfer}) {
        for (long at = 1; at <= calls; ++at) {
            const host::TemporaryFolder data;
            prepare(data.path());
            {
                const FailingCalls faults{at, fault};
                play(data.path());
                if (failing.made < at) break;  // the short transfers are fewer than the calls
            }
            const std::string amiss = check(data.path());
            EXPECT_EQ(amiss, "") << what << ": " << kFaultNames[static_cast<int>(fault)] << " at call " << at;
            if (!amiss.empty()) return;
        }
    }
}

TEST(FailingCalls, ALaunchLosesNoLevelWhicheverOfItsCallsFails) {
    int told = 0;
    walk(
        "a launch", passFirstLevels, [&](const fs::path& data) { told = launch({.dataDir = data}, false); },
        [&](const fs::path& data) { return amissAfter(data, told); });
}

TEST(FailingCalls, APictureSaveLosesNoLevelAndLeavesNoCopyWhicheverOfItsCallsFails) {
    int told = 0;
    walk(
        "a picture save", passFirstLevels,
        [&](const fs::path& data) { told = launch({.dataDir = data}, true); },
        [&](const fs::path& data) {
            std::string amiss = amissAfter(data, told);
            if (failing.at == 0 && !exists(data / "album/0.png")) amiss += " the picture was not saved;";
            return amiss;
        });
}

TEST(FailingCalls, ACopyThatIsKeptOutChangesNothingWhicheverOfItsCallsFails) {
    std::map<std::string, std::string> before;
    int told = 0;
    std::optional<OtherCopy> other;
    walk(
        "a second copy's start",
        [&](const fs::path& data) {
            passFirstLevels(data);
            putFile(data / "settings.xml.damaged", "<settings");
            before = everythingIn(data);
            other.emplace(data);
        },
        [&](const fs::path& data) {
            LaunchOptions options{.dataDir = data};
            options.stored["LEVEL_4_PASSED"] = true;
            told = launch(options, true);
        },
        [&](const fs::path& data) {
            std::string amiss;
            if (!other->holds()) amiss += " the other copy did not hold the folder;";
            other.reset();
            if (everythingIn(data) != before) amiss += " the folder changed;";
            if (told > 1) amiss += fmt::format(" told {} times;", told);
            return amiss;
        });
}

}  // namespace
