// A copy's hold on its data folder, as two processes see it.
#include "engine/storage/HeldFolder.h"

#include "host/headless/TemporaryFolder.h"
#include "tests/support/OtherCopy.h"
#include "tests/support/System.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

namespace {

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

        holder.end();
        const engine::HeldFolder sameProcess{folder.path()};
        EXPECT_FALSE(sameProcess.held()) << "a copy that could not lock it once does not lock it again";
        EXPECT_FALSE(sameProcess.keptOut());
    }
    const engine::HeldFolder next{folder.path()};
    EXPECT_TRUE(next.held()) << "a killed copy keeps nobody out";
    EXPECT_TRUE(engine::HeldFolder{folder.path()}.held()) << "a second hold in one process shares the first";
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

/// The player: under root, a user without any rights of her own, as a lock file left by `sudo salon` meets
/// her.
uid_t player() {
    return geteuid() == 0 ? 65534 : geteuid();
}

/// A copy of the game in a process of its own, as the player. It ends after a while, so that one that
/// hangs on what it finds fails the test rather than hang it.
pid_t runAsPlayer(const std::function<int()>& copy) {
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
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST(HeldFolder, KeepsASecondCopyOutWhateverLiesAtItsNoteAndWritesThroughNothing) {
    namespace fs = std::filesystem;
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
            fs::permissions(home.path(),
                            fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
            ASSERT_EQ(chown(data.c_str(), player(), player()), 0);
            if (at.make) at.make(data / name, parents);
            // The parent's file is the player's, as in a family's shared account.
            if (fs::exists(parents)) {
                ASSERT_EQ(chown(parents.c_str(), player(), player()), 0);
            }
            const auto type = fs::symlink_status(data / name).type();
            const std::string parentsBefore = contentOf(parents);

            int took[2];
            ASSERT_EQ(pipe(took), 0);
            const pid_t holder = runAsPlayer([&] {
                const engine::HeldFolder hold{data};
                hold.tellOthers(":1 4194310");
                const char said = hold.held() ? 'y' : 'n';
                if (write(took[1], &said, 1) != 1) return 1;
                pause();
                return 0;
            });
            close(took[1]);
            char said = 0;
            EXPECT_EQ(read(took[0], &said, 1), 1) << what;
            EXPECT_EQ(said, 'y') << what;
            if (!at.make) {
                for (const auto& file : fs::directory_iterator{data}) fs::remove(file);
            }
            const pid_t second = runAsPlayer([&] {
                const engine::HeldFolder hold{data};
                [[maybe_unused]] const std::string told = hold.toldByHolder();
                return hold.keptOut() ? 0 : 1;
            });
            EXPECT_EQ(endOf(second), 0) << what << ": a second copy is kept out";
            kill(holder, SIGKILL);
            endOf(holder);
            close(took[0]);

            EXPECT_EQ(contentOf(parents), parentsBefore) << what;
            EXPECT_EQ(fs::exists(parents), !parentsBefore.empty()) << what;
            if (at.make) {
                EXPECT_EQ(fs::symlink_status(data / name).type(), type) << what;
            }
        }
    }
}

}  // namespace
