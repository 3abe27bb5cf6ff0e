// The desktop program's hold on its data folder, as two processes see it.
#include "engine/storage/FolderLock.h"

#include "host/headless/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace {

// Takes and drops locks on a temporary folder and checks who is kept out and what the holder's
// message says to the others. The first test forks a holder, waits on a pipe for its word that it
// has the lock, kills it and takes the lock itself. The second stays in one process, where a
// second FolderLock still meets the first.
TEST(DataFolderLock, KeepsOthersOutWhileItsProcessLivesHoweverItEnds) {
    const host::TemporaryFolder folder;
    int told[2];
    ASSERT_EQ(pipe(told), 0);
    const pid_t holder = fork();
    if (holder == 0) {
        const engine::FolderLock lock{folder.path()};
        const char took = lock.takenByAnother() ? 'n' : 'y';
        if (write(told[1], &took, 1) != 1) _exit(1);
        pause();
    }
    char took = 0;
    ASSERT_EQ(read(told[0], &took, 1), 1);
    EXPECT_EQ(took, 'y');
    EXPECT_TRUE(engine::FolderLock{folder.path()}.takenByAnother());

    kill(holder, SIGKILL);
    // The killed holder is waited for, so that it is gone and its lock with it before the next
    // attempt.
    waitpid(holder, nullptr, 0);
    const engine::FolderLock next{folder.path()};
    EXPECT_FALSE(next.takenByAnother()) << "a killed copy keeps nobody out";
    EXPECT_TRUE(engine::FolderLock{folder.path()}.takenByAnother());
    EXPECT_FALSE(engine::FolderLock{folder / "not made"}.takenByAnother());
    close(told[0]);
    close(told[1]);
}

TEST(DataFolderLock, TellsACopyThatIsKeptOutWhatTheHolderSaidAndTheNextHolderStartsAfresh) {
    const host::TemporaryFolder folder;
    {
        const engine::FolderLock holder{folder.path()};
        EXPECT_EQ(engine::FolderLock{folder.path()}.toldByHolder(), "");
        holder.tellOthers(":1 4194310");
        const engine::FolderLock keptOut{folder.path()};
        // This copy does not have the lock, so its words must leave the holder's message as it
        // was.
        keptOut.tellOthers("not the holder");
        EXPECT_EQ(keptOut.toldByHolder(), ":1 4194310");
        EXPECT_TRUE(keptOut.heldByThisProcess()) << "what the holder tells leaves its name as it was";
    }
    // The holder went out of scope with the block above, so this lock is a new hold and the old
    // message must be gone.
    const engine::FolderLock next{folder.path()};
    EXPECT_EQ(engine::FolderLock{folder.path()}.toldByHolder(), "");
}

}  // namespace
