#include "host/desktop/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace host {
namespace {

constexpr const char* kLockName = "open.lock";

}  // namespace

DataFolderLock::DataFolderLock(const std::filesystem::path& folder)
    : file_(::open((folder / kLockName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
    if (file_ < 0) return;
    int locked;
    do {
        locked = ::flock(file_, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    takenByAnother_ = locked != 0 && errno == EWOULDBLOCK;
}

DataFolderLock::~DataFolderLock() {
    if (file_ >= 0) ::close(file_);
}

}  // namespace host
