// The desktop program's hold on its data folder, as two processes see it.
#include "host/desktop/DataFolderLock.h"

#include "host/headless/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace {

TEST(DataFolderLock, KeepsOthersOutWhileItsProcessLivesHoweverItEnds) {
    const host::TemporaryFolder folder;
    int told[2];
    ASSERT_EQ(pipe(told), 0);
    const pid_t holder = fork();
    if (holder == 0) {
        const host::DataFolderLock lock{folder.path()};
        const char took = lock.takenByAnother() ? 'n' : 'y';
        if (write(told[1], &took, 1) != 1) _exit(1);
        // Holds the lock until the kill, and keeps the child from running on into the parent's
        // checks.
        pause();
    }
    char took = 0;
    // Blocks until the child has tried for the lock, so the next check cannot come too early.
    ASSERT_EQ(read(told[0], &took, 1), 1);
    EXPECT_EQ(took, 'y');
    EXPECT_TRUE(host::DataFolderLock{folder.path()}.takenByAnother());

    // SIGKILL runs no destructor, so the hold has to end with the process itself; waitpid() makes
    // sure that it has ended before the next try.
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    const host::DataFolderLock next{folder.path()};
    EXPECT_FALSE(next.takenByAnother()) << "a killed copy keeps nobody out";
    EXPECT_TRUE(host::DataFolderLock{folder.path()}.takenByAnother());
    // A folder that does not exist cannot be locked, but that is not reported as another copy's
    // hold.
    EXPECT_FALSE(host::DataFolderLock{folder / "not made"}.takenByAnother());
    close(told[0]);
    close(told[1]);
}

TEST(DataFolderLock, TellsACopyThatIsKeptOutWhatTheHolderSaidAndTheNextHolderStartsAfresh) {
    const host::TemporaryFolder folder;
    {
        const host::DataFolderLock holder{folder.path()};
        EXPECT_EQ(host::DataFolderLock{folder.path()}.toldByHolder(), "");
        holder.tellOthers(":1 4194310");
        const host::DataFolderLock keptOut{folder.path()};
        keptOut.tellOthers("not the holder");
        EXPECT_EQ(keptOut.toldByHolder(), ":1 4194310");
    }
    // Must stay alive during the check below: taking the lock is what clears the earlier holder's
    // words.
    const host::DataFolderLock next{folder.path()};
    EXPECT_EQ(host::DataFolderLock{folder.path()}.toldByHolder(), "");
}

}  // namespace
