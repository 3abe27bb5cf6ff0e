// A copy's hold on its data folder, as two processes see it.
#include "engine/storage/HeldFolder.h"

#include "engine/storage/DataFolder.h"
#include "engine/storage/SystemCalls.h"
#include "host/headless/TemporaryFolder.h"
#include "tests/support/OtherCopy.h"
#include "tests/support/Play.h"
#include "tests/support/System.h"

#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

namespace {

// Checks who may write to a data folder when several copies of the game, in this process or in
// others, want it. A HeldFolder either holds the folder, is kept out by another holder, or is
// neither when the folder cannot be had. OtherCopy and runAsPlayer supply holders in processes of
// their own, which must report their hold before a test goes on. Replaced swaps entries in the
// engine's shared table of system calls to make locks fail, and Player starts the whole game on a
// folder to show what is saved, logged and told to the host.
TEST(HeldFolder, KeepsOthersOutWhileItsProcessLivesHoweverItEnds) {
    const host::TemporaryFolder folder;
    OtherCopy holder{folder.path()};
    ASSERT_TRUE(holder.holds());
    {
        const engine::HeldFolder keptOut{folder.path()};
        EXPECT_TRUE(keptOut.keptOut());
        EXPECT_FALSE(keptOut.held());
        EXPECT_EQ(keptOut.folder().write("settings.xml", "mine").error, engine::kNotHeld);
        EXPECT_FALSE(exists(folder / "settings.xml"));

        const engine::HeldFolder library{folder.path()};
        EXPECT_TRUE(library.keptOut() && !library.held())
            << "the game inside hears that another copy holds it";

        // With the holder gone a fresh lock would succeed. The object built next from keptOut's
        // folder and lock error must still report being kept out, which shows that it takes over
        // the earlier answer and does not try again.
        holder.end();
        const engine::HeldFolder handedOn{folder.path(), {keptOut.folder(), keptOut.lockError()}};
        EXPECT_TRUE(handedOn.keptOut() && !handedOn.held())
            << "a hold handed on says what its lock answered, and is not taken again";
    }
    const engine::HeldFolder next{folder.path()};
    EXPECT_TRUE(next.held()) << "a killed copy keeps nobody out";
    // Built from next's folder and lock error, this one shares the hold. The one after it is given
    // just the path, so it tries a lock of its own and is refused, though both are in one process.
    EXPECT_TRUE((engine::HeldFolder{folder.path(), {next.folder(), next.lockError()}}.held()))
        << "a hold handed on is shared";
    EXPECT_TRUE(engine::HeldFolder{folder.path()}.keptOut())
        << "a second hold of its own in one process meets the first";
    // A folder that does not exist is a third state: nobody else has it, and this copy does not
    // hold it either.
    const engine::HeldFolder notMade{folder / "not made"};
    EXPECT_FALSE(notMade.held() || notMade.keptOut());
}

// The tests that start another copy wait for its word that it holds the folder: one that dies before it says
// so fails them, and keeps none waiting.
TEST(HeldFolder, AnotherCopyThatDiesBeforeItHoldsTheFolderIsToldAtOnce) {
    const host::TemporaryFolder folder;
    const OtherCopy died{folder.path(), [](const engine::HeldFolder&) -> bool { _exit(1); }};
    EXPECT_FALSE(died.holds());
    const OtherCopy threw{folder.path(), [](const engine::HeldFolder&) -> bool { throw std::exception{}; }};
    EXPECT_FALSE(threw.holds());
}

TEST(HeldFolder, TellsACopyThatIsKeptOutWhatTheHolderSaidAndTheNextHolderStartsAfresh) {
    const host::TemporaryFolder folder;
    // The function runs in the other process with its hold. It returns whether the message was
    // empty before it wrote its own, so the check of holds() covers the fresh start too.
    OtherCopy holder{folder.path(), [](const engine::HeldFolder& hold) {
                         const bool fresh = hold.toldByHolder().empty();
                         hold.tellOthers(":1 4194310");
                         return fresh;
                     }};
    ASSERT_TRUE(holder.holds()) << "it holds the folder and starts with nothing said";
    {
        const engine::HeldFolder keptOut{folder.path()};
        keptOut.tellOthers("not the holder");
        EXPECT_TRUE(keptOut.keptOut());
        EXPECT_EQ(keptOut.toldByHolder(), ":1 4194310")
            << "what a copy that is kept out tells is not written";
    }
    holder.end();
    const engine::HeldFolder next{folder.path()};
    EXPECT_EQ(next.toldByHolder(), "");
}

/// One call of the table replaced by a fake, for as long as it lives.
template <auto kCall>
class Replaced {
public:
    using Call = std::remove_reference_t<decltype(engine::systemCalls().*kCall)>;
    // Writes into the table that the engine's code calls through, so the fake is met by all
    // callers until this object goes.
    explicit Replaced(Call fake) { engine::systemCalls().*kCall = fake; }
    // Puts back the real call, not whatever stood there before, so two replacements of the same
    // call must not be nested.
    ~Replaced() { engine::systemCalls().*kCall = engine::realSystemCalls().*kCall; }
    // A copy would restore the real call at its own end, while the first object was still meant to
    // be in force.
    Replaced(const Replaced&) = delete;
    Replaced& operator=(const Replaced&) = delete;
};

/// Every lock of a folder fails as a disk can.
template <int kError>
int folderLockFailing(int file, int operation) {
    struct stat status {};
    // Only a lock on a directory fails. Locks on ordinary files go on to the real call, so the
    // error is met at the folder itself.
    if (fstat(file, &status) == 0 && S_ISDIR(status.st_mode)) {
        errno = kError;
        return -1;
    }
    return engine::realSystemCalls().flock(file, operation);
}

// The result hides the type of the replacement, so that it fits Way::around, but the shared
// pointer still runs the right destructor when it is released.
template <int kError>
std::shared_ptr<void> failingFolderLocks(const std::filesystem::path&) {
    return std::make_shared<Replaced<&engine::SystemCalls::flock>>(folderLockFailing<kError>);
}

// Counts calls across the whole process, so a case that uses the fake below has to set it to 0
// first, or no call would be interrupted.
int duplicates = 0;

/// The first copy of a descriptor meets a signal.
int duplicateInterruptedOnce(int file, int lowest) {
    if (++duplicates == 1) {
        errno = EINTR;
        return -1;
    }
    return engine::realSystemCalls().duplicate(file, lowest);
}

/// A descriptor of the folder that the process has beside the game's, as a launcher may leave one to it,
/// with a lock on it or none.
class DescriptorBeside {
public:
    // The lock belongs to this separate opening of the folder, so it stands against a lock that
    // the game tries on its own descriptor, even within one process. LOCK_NB makes a lock held
    // elsewhere a test failure and not a wait.
    DescriptorBeside(const std::filesystem::path& folder, bool locked)
        : file_(open(folder.c_str(), O_RDONLY | O_DIRECTORY)) {
        if (locked && flock(file_, LOCK_EX | LOCK_NB) != 0) ADD_FAILURE() << "the folder cannot be locked";
    }
    ~DescriptorBeside() { close(file_); }
    DescriptorBeside(const DescriptorBeside&) = delete;
    DescriptorBeside& operator=(const DescriptorBeside&) = delete;

private:
    int file_;
};

TEST(HeldFolder, IsHandedByTheHostOrTakenByTheGameAndOnlyALockThatThisCopyTookLetsItWrite) {
    namespace fs = std::filesystem;
    // Each way is played as one or more launches on a folder that already has a settings file. The
    // outcome is either a saved setting and no complaint, or an untouched file with one notice to
    // the host and one line in the log.
    struct Way {
        const char* what;
        /// What the launches meet, for as long as they last.
        std::function<std::shared_ptr<void>(const fs::path& data)> around;
        bool hostHoldsFolder;
        /// Nothing when the copy saves; else what the log says of the folder.
        const char* notHeld;
        // The locked descriptor is tried twice because it outlives the first launch, and the
        // second must be kept out just the same.
        int launches = 1;
    };
    const Way ways[] = {
        {"the host holds it and hands it", {}, true, nullptr},
        {"the host's lock failed", failingFolderLocks<EIO>, true,
         "cannot be locked (Input/output error), so nothing is written there"},
        // As on a network file system without locks: the system's own error, not one of the game's.
        {"the host's folder has no locks", failingFolderLocks<ENOLCK>, true,
         "cannot be locked (No locks available), so nothing is written there"},
        {"the game's copy of the host's descriptor meets a signal",
         [](const fs::path&) -> std::shared_ptr<void> {
             // Starts the count afresh, so that the first copy of a descriptor in this case is the
             // one that fails.
             duplicates = 0;
             return std::make_shared<Replaced<&engine::SystemCalls::duplicate>>(duplicateInterruptedOnce);
         },
         true, nullptr},
        {"another copy holds it",
         [](const fs::path& data) {
             auto holder = std::make_shared<OtherCopy>(data);
             EXPECT_TRUE(holder->holds());
             return holder;
         },
         true, "is held by another copy of the game"},
        {"the host hands nothing, and the game holds it", {}, false, nullptr},
        {"the process has an unlocked descriptor of it",
         [](const fs::path& data) { return std::make_shared<DescriptorBeside>(data, false); }, true, nullptr},
        // A parent that locked it on a descriptor that its children inherit keeps every one of them out.
        {"the process has a locked descriptor of it, twice",
         [](const fs::path& data) { return std::make_shared<DescriptorBeside>(data, true); }, true,
         "is held by another copy of the game", 2},
    };
    for (const Way& way : ways) {
        const host::TemporaryFolder data;
        const std::string earlier = R"(<settings><bool key="LEVEL_6_PASSED">true</bool></settings>)";
        putFile(data / "settings.xml", earlier);
        {
            // Made before the copies and released after the last of them, so the fake, the other
            // holder or the extra descriptor is there for the whole of each launch, its end
            // included.
            const std::shared_ptr<void> around = way.around ? way.around(data.path()) : nullptr;
            for (int launch = 0; launch < way.launches; ++launch) {
                Player copy{{.dataDir = data.path(),
                             .stored = {{"LEVEL_4_PASSED", true}},
                             .hostHoldsFolder = way.hostHoldsFolder}};
                copy.tick();
                const auto told = std::ranges::count_if(copy.events().host, [](const std::string& call) {
                    return call.starts_with("cannotSave");
                });
                EXPECT_EQ(told, way.notHeld ? 1 : 0) << way.what;
                if (way.notHeld) {
                    // Exactly one line of the log may give the reason, so a repeated complaint
                    // fails as well as a missing one.
                    EXPECT_THAT(copy.events().log,
                                testing::Contains(testing::HasSubstr(way.notHeld)).Times(1))
                        << way.what;
                }
            }
        }
        // Read once the copies and their surroundings are gone. The earlier LEVEL_6_PASSED must
        // survive in both outcomes: a copy that saves adds to what it found, and one that may not
        // save leaves the file exactly as it was.
        const std::string store = contentOf(data / "settings.xml");
        EXPECT_THAT(store, testing::HasSubstr("LEVEL_6_PASSED")) << way.what;
        if (way.notHeld) {
            EXPECT_EQ(store, earlier) << way.what << ": nothing is written";
        } else {
            EXPECT_THAT(store, testing::HasSubstr("LEVEL_4_PASSED")) << way.what;
        }
    }
}

TEST(HeldFolder, ACopyThatIsKeptOutChangesNothingThereByAnyWayIn) {
    namespace fs = std::filesystem;
    const host::TemporaryFolder home;
    const fs::path data = home / "data", link = home / "link";
    fs::create_directories(data / "inner");
    fs::create_directory_symlink(data, link);
    const std::string store = R"(<settings><bool key="LEVEL_6_PASSED">true</bool></settings>)";
    putFile(data / "settings.xml", store);
    putFile(data / "0.png", "an older picture");
    // Four spellings that lead into the same folder, through a link, a dot and a step down and up
    // again. Comparing the path's text with the data folder's would miss them. The file names
    // differ, so each result can be looked up directly in the folder.
    const fs::path waysIn[] = {link / "b.png", data / "." / "c.png", data / "inner" / ".." / "d.png",
                               link / "inner" / ".." / "e.png"};
    // The second round, with nobody else holding the folder, shows that the same paths can be
    // written and removed, so the refusals of the first round come from the lock and not from the
    // paths.
    for (const bool keptOut : {true, false}) {
        // Has to hold the folder before the Player starts, and being declared first it also
        // outlasts it.
        std::optional<OtherCopy> holder;
        if (keptOut) holder.emplace(data);
        const Player copy{{.dataDir = data}};
        ASSERT_EQ(engine::dataFolder().held(), !keptOut);
        for (const fs::path& way : waysIn) {
            EXPECT_EQ(engine::writeFile(way, "new"), !keptOut) << way;
            EXPECT_EQ(exists(data / way.filename()), !keptOut) << way;
        }
        EXPECT_EQ(engine::removeFile(link / "0.png"), !keptOut);
        EXPECT_EQ(exists(data / "0.png"), keptOut);
        if (keptOut) {
            EXPECT_FALSE(engine::removeFile(link / "settings.xml"));
            EXPECT_EQ(contentOf(data / "settings.xml"), store);
        }
        // Brings the folder back to its first state, so that files written in one round cannot
        // answer for another. Removing a file that was never made does no harm.
        for (const fs::path& way : waysIn) fs::remove(data / way.filename());
        putFile(data / "0.png", "an older picture");
    }
    // Where the data folder cannot be opened at all, nothing else lies in it.
    const fs::path notAFolder = home / "a file where the folder should be";
    putFile(notAFolder, "");
    const Player copy{{.dataDir = notAFolder}};
    EXPECT_TRUE(engine::writeFile(home / "elsewhere.png", "new"));
    EXPECT_EQ(contentOf(home / "elsewhere.png"), "new");
}

/// The player: under root, a user without any rights of her own, as a lock file left by `sudo salon` meets
/// her.
uid_t player() {
    return geteuid() == 0 ? 65534 : geteuid();
}

/// A copy of the game in a process of its own, as the player. It ends after a while, so that one that
/// hangs on what it finds fails the test rather than hang it.
pid_t runAsPlayer(const std::function<int()>& copy) {
    // The parent gets the child's number at once, and the child never returns to the test: it
    // leaves through _exit, with the result of copy as its status. The group is changed before the
    // user, because a process that has given up root may no longer change its group. Status 99
    // marks a change that failed.
    const pid_t child = fork();
    if (child != 0) return child;
    alarm(20);
    const uid_t uid = player();
    if (uid != geteuid() && (setresgid(uid, uid, uid) != 0 || setresuid(uid, uid, uid) != 0)) _exit(99);
    _exit(copy());
}

int endOf(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    // Puts both kinds of end into one number, as a shell does: an exit gives its own status, while
    // a child ended by SIGKILL, signal 9, gives 137. A copy stopped by its alarm therefore never
    // looks like a success.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST(HeldFolder, KeepsASecondCopyOutWhateverLiesAtItsNoteAndWritesThroughNothing) {
    namespace fs = std::filesystem;
    // make puts something at the note's name before the holder starts. Where it is empty the
    // folder's files are removed later, while the holder runs.
    struct Case {
        const char* what;
        std::function<void(const fs::path& name, const fs::path& parents)> make;
    };
    const Case cases[] = {
        {"a link to a parent's file",
         [](const fs::path& name, const fs::path& parents) {
             putFile(parents, "the parent's own");
             fs::create_symlink(parents, name);
         }},
        {"a dangling link",
         [](const fs::path& name, const fs::path& parents) { fs::create_symlink(parents, name); }},
        {"a pipe", [](const fs::path& name, const fs::path&) { ASSERT_EQ(mkfifo(name.c_str(), 0666), 0); }},
        {"a folder", [](const fs::path& name, const fs::path&) { fs::create_directory(name); }},
        {"a file that the player may read but not write",
         [](const fs::path& name, const fs::path&) {
             putFile(name, "");
             fs::permissions(name, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
         }},
        {"removed while the game runs", {}},
    };
    for (const char* name : {engine::HeldFolder::kNoteName}) {
        for (const Case& at : cases) {
            const std::string what = fmt::format("{} at {}", at.what, name);
            const host::TemporaryFolder home;
            const fs::path data = home / "data", parents = home / "parents.txt";
            fs::create_directory(data);
            // Other users may pass through the temporary folder but not list it or write there.
            // With the data folder given to the player below, a test under root can start copies
            // that have no rights of root.
            fs::permissions(home.path(),
                            fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
            ASSERT_EQ(chown(data.c_str(), player(), player()), 0);
            if (at.make) at.make(data / name, parents);
            // The parent's file is the player's, as in a family's shared account.
            if (fs::exists(parents)) {
                ASSERT_EQ(chown(parents.c_str(), player(), player()), 0);
            }
            // Looks at the entry itself without following it, so a dangling link is recorded as a
            // link and not as missing.
            const auto type = fs::symlink_status(data / name).type();
            const std::string parentsBefore = contentOf(parents);

            int took[2];
            ASSERT_EQ(pipe(took), 0);
            const pid_t holder = runAsPlayer([&] {
                const engine::HeldFolder hold{data};
                // The message is given before the word goes into the pipe, so the second copy
                // starts after the holder has tried to write its note.
                hold.tellOthers(":1 4194310");
                const char said = hold.held() ? 'y' : 'n';
                if (write(took[1], &said, 1) != 1) return 1;
                pause();
                return 0;
            });
            // With the parent's writing end closed, a holder that dies without a word ends the
            // read below at once with 0 bytes. Left open, it would keep the test waiting.
            close(took[1]);
            char said = 0;
            EXPECT_EQ(read(took[0], &said, 1), 1) << what;
            EXPECT_EQ(said, 'y') << what;
            if (!at.make) {
                for (const auto& file : fs::directory_iterator{data}) fs::remove(file);
            }
            const pid_t second = runAsPlayer([&] {
                const engine::HeldFolder hold{data};
                // The text is not compared, since in some cases there is no note to read. The call
                // is made because reading must neither hang, as it could on a pipe, nor change
                // whether this copy is kept out.
                [[maybe_unused]] const std::string told = hold.toldByHolder();
                return hold.keptOut() ? 0 : 1;
            });
            EXPECT_EQ(endOf(second), 0) << what << ": a second copy is kept out";
            kill(holder, SIGKILL);
            endOf(holder);
            close(took[0]);

            EXPECT_EQ(contentOf(parents), parentsBefore) << what;
            // For the dangling link the parent's file did not exist before, and it must not have
            // been created through the link.
            EXPECT_EQ(fs::exists(parents), !parentsBefore.empty()) << what;
            if (at.make) {
                EXPECT_EQ(fs::symlink_status(data / name).type(), type) << what;
            }
        }
    }
}

}  // namespace
