#include "engine/storage/FolderLock.h"

#include <dirent.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <string>

#include "engine/storage/KeptFiles.h"

namespace engine {
namespace {

constexpr std::size_t kLongestNote = 4096;

/// Whether the open file holds a lock of its own, as the system lists the locks of each open file.
bool holdsLock(int file) {
    const FileContent info = readKeptFile(fmt::format("/proc/self/fdinfo/{}", file), kLongestNote);
    return info.bytes.find("\nlock:") != std::string::npos && info.bytes.find("FLOCK") != std::string::npos;
}

/// Whether any open file of this process, whichever part of it opened it, locks the same folder.
bool lockedByThisProcess(int folder) {
    struct stat locked {};
    if (::fstat(folder, &locked) != 0) return false;
    DIR* const open = ::opendir("/proc/self/fd");
    if (!open) return false;
    bool held = false;
    while (const dirent* entry = ::readdir(open)) {
        int file = -1;
        const std::string_view name = entry->d_name;
        if (std::from_chars(name.data(), name.data() + name.size(), file).ec != std::errc{}) continue;
        struct stat status {};
        if (file == folder || ::fstat(file, &status) != 0 || status.st_dev != locked.st_dev ||
            status.st_ino != locked.st_ino)
            continue;
        if ((held = holdsLock(file))) break;
    }
    ::closedir(open);
    return held;
}

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder)
    : note_(folder / kNoteName), folder_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (folder_ < 0) return;
    const int locked = lockWithoutWaiting(folder_);
    taken_ = locked == 0;
    takenByAnother_ = locked == EWOULDBLOCK;
    if (taken_) removeKeptFile(note_);  // what a copy that was killed said holds no more
}

FolderLock::~FolderLock() {
    if (folder_ >= 0) ::close(folder_);
}

void FolderLock::tellOthers(const std::string& note) const {
    if (taken_) writeKeptFile(note_, note);
}

std::string FolderLock::toldByHolder() const {
    return readKeptFile(note_, kLongestNote).bytes;
}

bool FolderLock::heldByThisProcess() const {
    return taken_ || (takenByAnother_ && lockedByThisProcess(folder_));
}

}  // namespace engine
