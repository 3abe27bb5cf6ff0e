// One copy of the game's hold on its data folder. Each flush writes the whole store, so two copies on one
// folder would erase each other's progress; the desktop program keeps a second copy out with it, and only the
// copy that holds the folder may take what it finds half written there for abandoned.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

namespace engine {

class FolderLock {
public:
    /// Takes the folder for as long as this lives, unless it is taken. The system lets go of it when the
    /// process ends, however it ends, so a copy that was killed never keeps the next one out.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    /// True when another lock holds the folder. A folder that cannot be locked at all (it could not be made,
    /// say) is no reason to turn a child away: the game then says once that progress cannot be saved.
    bool takenByAnother() const { return takenByAnother_; }
    /// True when this process holds the folder, by this lock or by one that it took before.
    bool heldByThisProcess() const;

    /// A line for a copy that is kept out, such as where to find this one's window. It lasts while this
    /// holds the folder: the next copy to take it starts with nothing said.
    void tellOthers(const std::string& note) const;
    /// What the copy that holds the folder has told so far.
    std::string toldByHolder() const;

private:
    int file_ = -1;
    bool taken_ = false;
    bool takenByAnother_ = false;
    /// Who holds the folder, as the lock file says: its holder writes its process id on the first line, and
    /// what it tells others after it.
    pid_t holder_ = 0;
};

}  // namespace engine
