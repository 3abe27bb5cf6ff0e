// Keeps a second copy of the desktop program off a data folder that one copy already plays in: each
// flush writes the whole store, so two copies would erase each other's progress.
#pragma once

#include <filesystem>
#include <string>

namespace host {

class DataFolderLock {
public:
    /// Takes the folder for as long as this lives. The system lets go of it when the process ends, however
    /// it ends, so a copy that was killed never keeps the next one out.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    /// True when another process holds the folder. A folder that cannot be locked at all (it could not be
    /// made, say) is no reason to turn a child away: the game then says once that progress cannot be saved.
    bool takenByAnother() const { return takenByAnother_; }

    /// A line for a copy that is kept out, such as where to find this one's window. It lasts while this
    /// holds the folder: the next copy to take it starts with nothing said.
    void tellOthers(const std::string& note) const;
    /// What the copy that holds the folder has told so far.
    std::string toldByHolder() const;

private:
    int file_ = -1;
    bool takenByAnother_ = false;
};

}  // namespace host
