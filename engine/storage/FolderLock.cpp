#include "engine/storage/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <string>

namespace engine {
namespace {

constexpr const char* kLockName = "open.lock";

/// Without its name the folder is held all the same; the game in this process then leaves every draft be.
bool nameHolder(int file) {
    const std::string holder = std::to_string(::getpid());
    return ::ftruncate(file, 0) == 0 &&
           ::pwrite(file, holder.data(), holder.size(), 0) == static_cast<ssize_t>(holder.size());
}

pid_t holderNamedIn(int file) {
    char text[32] = {};
    const ssize_t size = ::pread(file, text, sizeof text, 0);
    pid_t holder = 0;
    if (size > 0) std::from_chars(text, text + size, holder);
    return holder;
}

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder)
    : file_(::open((folder / kLockName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
    if (file_ < 0) return;
    int locked;
    do {
        locked = ::flock(file_, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    taken_ = locked == 0;
    takenByAnother_ = locked != 0 && errno == EWOULDBLOCK;
    if (taken_) nameHolder(file_);
    if (takenByAnother_) holder_ = holderNamedIn(file_);
}

FolderLock::~FolderLock() {
    if (file_ >= 0) ::close(file_);
}

bool FolderLock::heldByThisProcess() const {
    return taken_ || (takenByAnother_ && holder_ == ::getpid());
}

}  // namespace engine
