// Every call that the game makes on its files fails, as a disk, a full file system or a signal makes one
// fail: at a launch, at a picture's save, and at the start of a copy that another keeps out; once, on every
// try of one call, or from one call on. After each, the child's levels are there at the next launch and no
// draft or copy of a picture is left, even before that launch's sweep where the removal could be made. A
// passing error costs nothing: nobody is told, and the launch counts. A save that failed is told exactly
// once, and a copy that was kept out changed nothing at all and said so once. The walk runs with the folder
// held by the host and with the game holding it itself.
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <map>
#include <set>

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
enum class Fault { eio, enospc, eintr, eagain, shortTransfer, earlyEnd };
constexpr const char* kFaultNames[] = {
    "EIO", "ENOSPC", "EINTR", "EAGAIN", "a short read or write", "a file's end before its size"};

/// What a signal, a busy disk or a transfer cut short does: the call is tried again or goes on.
bool passes(Fault fault) {
    return fault == Fault::eintr || fault == Fault::eagain || fault == Fault::shortTransfer;
}

/// Which calls fail, from the chosen one.
enum class Spread {
    once,
    /// as many calls as a call is tried, so that a call that is tried again meets the fault at every try
    everyTry,
    /// every call from the chosen one on, as a disk that has gone
    fromThenOn,
};
constexpr const char* kSpreadNames[] = {"once", "at every try", "from then on"};

struct Failing {
    long at = 0;  ///< the first call that fails, counted from 1; 0 for none
    Fault fault = Fault::eio;
    Spread spread = Spread::once;
    long made = 0;
    /// The names of the descriptors open now, as the calls opened them.
    std::map<int, std::string> names;
    /// Whether a call that failed for good carried the store's save.
    bool failedASave = false;
    /// Whether a lock answered EAGAIN, which says that another holds it, for the folder: no passing error.
    bool folderLockTaken = false;
    /// The files that a failed call would have looked at or taken away, which the next launch's sweep may
    /// have to take; and whether a listing that finds the game's copies failed.
    std::set<std::string> mayStay;
    bool listingFailed = false;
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

bool isDraft(std::string_view name) {
    return name.starts_with('.') && name.ends_with(".draft");
}

/// A call on the way from the store's draft to its name: the draft's making, its writes, its sync, a look at
/// it and its rename. Whichever of them fails for good, the save has failed.
bool carriesTheStore(std::string_view name) {
    return isDraft(name) && name.starts_with(".settings.xml.salon-");
}

/// What a call is, as far as the faults and their outcomes go.
struct Call {
    bool transfers = false;  ///< a read or a write
    bool reads = false;
    std::string_view file = {};  ///< the file that it makes, writes, looks at or names anew
    bool removes = false;        ///< it looks at the file or takes it away
    bool lists = false;          ///< it opens or reads a folder's listing
};

/// Whether this call fails. A short transfer and an early end are faults of reads and writes alone, and of
/// reads alone, so only those calls are counted for them.
bool failsNow(const Call& call) {
    if (failing.fault == Fault::shortTransfer && !call.transfers) return false;
    if (failing.fault == Fault::earlyEnd && !call.reads) return false;
    const long made = ++failing.made;
    const long last = failing.spread == Spread::once       ? failing.at
                      : failing.spread == Spread::everyTry ? failing.at + engine::kAttempts - 1
                                                           : std::numeric_limits<long>::max();
    const bool fails = failing.at > 0 && made >= failing.at && made <= last;
    if (!fails) return false;
    // A passing error costs nothing unless it meets every try of a call: the first call of a run of faults
    // as long as the tries, or any call once every call fails.
    const bool lasting = !passes(failing.fault) || failing.spread == Spread::fromThenOn ||
                         (failing.spread == Spread::everyTry && made == failing.at);
    if (lasting && carriesTheStore(call.file)) failing.failedASave = true;
    if (call.removes) failing.mayStay.emplace(call.file);
    if (call.lists) failing.listingFailed = true;
    return true;
}

/// Whether the faults of the run were passing ones, which must cost nothing.
bool onlyPassing() {
    return passes(failing.fault) && failing.spread == Spread::once && !failing.folderLockTaken;
}

std::string_view nameOf(int descriptor) {
    const auto named = failing.names.find(descriptor);
    return named == failing.names.end() ? std::string_view{} : std::string_view{named->second};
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
    .openat =
        [](int f, const char* n, int fl, mode_t m) {
            // A folder is opened as "." to be listed.
            if (failsNow({.file = (fl & O_CREAT) ? n : "", .lists = std::string_view{n} == "."}))
                return failed<int>();
            const int opened = real().openat(f, n, fl, m);
            if (opened >= 0) failing.names[opened] = n;
            return opened;
        },
    // The descriptor is gone whatever close says.
    .close =
        [](int f) {
            const bool fails = failsNow({});
            failing.names.erase(f);
            return fails ? (real().close(f), failed<int>()) : real().close(f);
        },
    .fstat = [](int f, struct stat* s) { return failsNow({}) ? failed<int>() : real().fstat(f, s); },
    .fstatat =
        [](int d, const char* n, struct stat* s, int fl) {
            return failsNow({.file = n, .removes = true}) ? failed<int>() : real().fstatat(d, n, s, fl);
        },
    .read = [](int f, void* b, std::size_t n) -> ssize_t {
        if (!failsNow({.transfers = true, .reads = true})) return real().read(f, b, n);
        if (failing.fault == Fault::earlyEnd) return 0;
        return failing.fault == Fault::shortTransfer ? real().read(f, b, std::max<std::size_t>(n / 2, 1))
                                                     : failed<ssize_t>();
    },
    .write = [](int f, const void* b, std::size_t n) -> ssize_t {
        if (!failsNow({.transfers = true, .file = nameOf(f)})) return real().write(f, b, n);
        return failing.fault == Fault::shortTransfer ? real().write(f, b, std::max<std::size_t>(n / 2, 1))
                                                     : failed<ssize_t>();
    },
    .fsync = [](int f) { return failsNow({.file = nameOf(f)}) ? failed<int>() : real().fsync(f); },
    .flock =
        [](int f, int o) {
            if (!failsNow({})) return real().flock(f, o);
            if (failing.fault == Fault::eagain && !isDraft(nameOf(f))) failing.folderLockTaken = true;
            return failed<int>();
        },
    .renameat2 =
        [](int a, const char* b, int c, const char* d, unsigned e) {
            return failsNow({.file = b}) ? failed<int>() : real().renameat2(a, b, c, d, e);
        },
    .linkat = [](int a, const char* b, int c, const char* d,
                 int e) { return failsNow({}) ? failed<int>() : real().linkat(a, b, c, d, e); },
    .unlinkat =
        [](int d, const char* n, int f) {
            return failsNow({.file = n, .removes = true}) ? failed<int>() : real().unlinkat(d, n, f);
        },
    .mkdirat = [](int d, const char* n,
                  mode_t m) { return failsNow({}) ? failed<int>() : real().mkdirat(d, n, m); },
    .duplicate =
        [](int f, int l) {
            if (failsNow({})) return failed<int>();
            const int copy = real().duplicate(f, l);
            if (copy >= 0) failing.names[copy] = nameOf(f);
            return copy;
        },
    .listing =
        [](int d, void* e, std::size_t s) {
            return failsNow({.lists = true}) ? failed<ssize_t>() : real().listing(d, e, s);
        },
};

/// The calls of what runs within fail as `failing` says, and the system's own serve again afterwards.
class FaultyCalls {
public:
    FaultyCalls(long at, Fault fault, Spread spread) {
        failing = {.at = at, .fault = fault, .spread = spread};
        engine::systemCalls() = kFailing;
    }
    ~FaultyCalls() { engine::systemCalls() = real(); }
    FaultyCalls(const FaultyCalls&) = delete;
    FaultyCalls& operator=(const FaultyCalls&) = delete;
};

/// Who holds the data folder while the calls fail. A row is one way in which the game comes to hold it.
struct Holder {
    const char* name;
    void (*hold)(LaunchOptions& options);
};
const Holder kHolders[] = {
    {"TheHost", [](LaunchOptions&) {}},
    {"TheGameItself", [](LaunchOptions& options) { options.hostHoldsFolder = false; }},
};

constexpr const char* kPassed[] = {"LEVEL_1_PASSED", "LEVEL_2_PASSED", "LEVEL_3_PASSED"};

int toldCannotSave(const Player& child) {
    return static_cast<int>(std::ranges::count_if(
        child.events().host, [](const std::string& call) { return call.starts_with("cannotSaveProgress"); }));
}

/// The drafts and the copies of a picture that lie in the folder, but for those that a failed call may have
/// left to the next launch's sweep, when `excusing`.
std::string leftIn(const fs::path& data, bool excusing) {
    std::string left;
    for (const auto& [name, bytes] : everythingIn(data)) {
        if (excusing && failing.mayStay.contains(fs::path{name}.filename())) continue;
        if (name.ends_with(".draft")) left += fmt::format(" a draft {} was left;", name);
        const bool aCopy = name.find('/') == name.npos && name.ends_with(".png") && name != "screen.png";
        if (aCopy && !(excusing && failing.listingFailed)) left += fmt::format(" a copy {} was left;", name);
    }
    return left;
}

void passFirstLevels(const fs::path& data) {
    LaunchOptions options{.dataDir = data};
    for (const char* level : kPassed) options.stored[level] = true;
    const Player child{options};
}

/// What a run of the game under faults did.
struct Played {
    int told = 0;  ///< how often she was told that progress cannot be saved
    bool pictureSaved = false;
};

/// Launches the game, and saves a picture when asked.
Played launch(const LaunchOptions& options, bool savingAPicture) {
    Player child{options};
    if (savingAPicture) {
        QBUtilities::saveScreenToFile(QBUtilities::albumFileName(), {stage().runningScene()});
        QBUtilities::save();
    }
    child.tick();
    return {.told = toldCannotSave(child), .pictureSaved = exists(child.albumDir() / "0.png")};
}

/// What is amiss after a run of the game that holds the folder, under the faults that `failing` gave: in the
/// folder as the run left it, and at the next launch.
std::string amissAfter(const fs::path& data, const Played& run) {
    // The first levels' launch, the run's and the next.
    constexpr int kLaunches = 3;
    std::string amiss;
    const bool passing = onlyPassing();
    // Where every call fails from one on, nothing can be taken away until the next launch.
    if (failing.spread != Spread::fromThenOn) amiss += leftIn(data, true);
    if (passing && run.told != 0) amiss += fmt::format(" told {} times of a passing error;", run.told);
    if (failing.failedASave && run.told != 1)
        amiss += fmt::format(" told {} times of a failed save;", run.told);
    if (run.told > 1) amiss += fmt::format(" told {} times;", run.told);
    {
        const Player next{{.dataDir = data}};
        for (const char* level : kPassed) {
            if (!next.storedBool(level)) amiss += fmt::format(" {} was lost;", level);
        }
        if (passing && next.storedInt("APP_LAUNCH_COUNT") != kLaunches)
            amiss += fmt::format(" {} launches were counted;", next.storedInt("APP_LAUNCH_COUNT"));
    }
    return amiss + leftIn(data, false);
}

/// The ways in which the calls fail, each from every call in turn.
struct Faults {
    Spread spread;
    std::vector<Fault> faults;
};
const Faults kFaults[] = {
    {Spread::once,
     {Fault::eio, Fault::enospc, Fault::eintr, Fault::eagain, Fault::shortTransfer, Fault::earlyEnd}},
    // A call that meets a signal at every try, and a disk that has gone: fewer kinds, as each is long.
    {Spread::everyTry, {Fault::eintr}},
    {Spread::fromThenOn, {Fault::eio}},
};

/// Plays the part under each fault from each of its calls in turn, checking after each what `check` says.
void walk(const char* what, const std::function<void(const fs::path& data)>& prepare,
          const std::function<void(const fs::path& data)>& play,
          const std::function<std::string(const fs::path& data)>& check) {
    long calls = 0;
    {
        const host::TemporaryFolder data;
        prepare(data.path());
        {
            const FaultyCalls counting{0, Fault::eio, Spread::once};
            play(data.path());
            calls = failing.made;
        }
        EXPECT_EQ(check(data.path()), "") << what << ": with no fault";
    }
    ASSERT_GT(calls, 0) << what;
    for (const auto& [spread, faults] : kFaults) {
        for (const Fault fault : faults) {
            for (long at = 1; at <= calls; ++at) {
                const host::TemporaryFolder data;
                prepare(data.path());
                {
                    const FaultyCalls faulty{at, fault, spread};
                    play(data.path());
                    if (failing.made < at) break;  // the reads and writes are fewer than the calls
                }
                const std::string amiss = check(data.path());
                EXPECT_EQ(amiss, "") << what << ": " << kFaultNames[static_cast<int>(fault)] << " "
                                     << kSpreadNames[static_cast<int>(spread)] << " from call " << at;
                if (!amiss.empty()) return;
            }
        }
    }
}

class FailingCalls : public TestWithParam<Holder> {
protected:
    LaunchOptions held(const fs::path& data) const {
        LaunchOptions options{.dataDir = data};
        GetParam().hold(options);
        return options;
    }
};
INSTANTIATE_TEST_SUITE_P(HeldBy, FailingCalls, ValuesIn(kHolders),
                         [](const TestParamInfo<Holder>& holder) { return std::string{holder.param.name}; });

TEST_P(FailingCalls, ALaunchLosesNoLevelWhicheverOfItsCallsFails) {
    Played run;
    walk(
        "a launch", passFirstLevels, [&](const fs::path& data) { run = launch(held(data), false); },
        [&](const fs::path& data) { return amissAfter(data, run); });
}

TEST_P(FailingCalls, APictureSaveLosesNoLevelAndLeavesNoCopyWhicheverOfItsCallsFails) {
    Played run;
    walk(
        "a picture save", passFirstLevels, [&](const fs::path& data) { run = launch(held(data), true); },
        [&](const fs::path& data) {
            std::string amiss = amissAfter(data, run);
            if ((failing.at == 0 || onlyPassing()) && !run.pictureSaved)
                amiss += " the picture was not saved;";
            return amiss;
        });
}

TEST_P(FailingCalls, ACopyThatIsKeptOutChangesNothingWhicheverOfItsCallsFails) {
    std::map<std::string, std::string> before;
    Played run;
    std::optional<OtherCopy> other;
    walk(
        "a second copy's start",
        [&](const fs::path& data) {
            passFirstLevels(data);
            putFile(data / "settings.xml.damaged", "<settings");
            // An earlier version's picture, which a copy that holds the folder would take away.
            putFile(data / "0.png", "an older copy");
            before = everythingIn(data);
            other.emplace(data);
        },
        [&](const fs::path& data) {
            LaunchOptions options = held(data);
            options.stored["LEVEL_4_PASSED"] = true;
            run = launch(options, true);
        },
        [&](const fs::path& data) {
            std::string amiss;
            if (!other->holds()) amiss += " the other copy did not hold the folder;";
            other.reset();
            if (everythingIn(data) != before) amiss += " the folder changed;";
            if (run.told != 1) amiss += fmt::format(" told {} times;", run.told);
            return amiss;
        });
}

}  // namespace
