// One copy of the game's hold on its data folder. Each flush writes the whole store, so two copies on one
// folder would erase each other's progress; the desktop program keeps a second copy out with it, and only the
// copy that holds the folder may take what it finds half written there for abandoned.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

class FolderLock {
public:
    /// The note in which the holder tells a copy that is kept out where its window is.
    static constexpr const char* kNoteName = "open.window";

    /// Takes the folder for as long as this lives, unless it is taken. The lock is on the folder itself, so
    /// that no file in it, whatever it is or becomes, can let a second copy in. The system lets go of it when
    /// the process ends, however it ends, so a copy that was killed never keeps the next one out.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    /// True when another lock holds the folder, one of this process's included.
    bool takenByAnother() const { return takenByAnother_; }
    /// True when no lock can be had at all: the folder cannot be opened, say, or its file system has no
    /// locks. A child is not turned away for it, but the game then writes nothing there, for it could not
    /// keep a second copy out, and says once that progress cannot be saved.
    bool unlockable() const { return !taken_ && !takenByAnother_; }
    /// True when this process holds the folder, by this lock or by one that it took before: as the system's
    /// locks say, not as any file does.
    bool heldByThisProcess() const;

    /// A line for a copy that is kept out, such as where to find this one's window. It lasts while this
    /// holds the folder: the next copy to take it starts with nothing said.
    void tellOthers(const std::string& note) const;
    /// What the copy that holds the folder has told so far.
    std::string toldByHolder() const;

private:
    std::filesystem::path note_;
    int folder_ = -1;
    bool taken_ = false;
    bool takenByAnother_ = false;
};

}  // namespace engine
