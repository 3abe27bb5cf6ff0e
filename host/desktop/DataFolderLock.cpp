#include "host/desktop/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace host {
namespace {

constexpr const char* kLockName = "open.lock";

// A note that cannot be written costs a copy that is kept out no more than the way to the open game.
void replaceContent(int file, const std::string& content) {
    if (::ftruncate(file, 0) == 0) {
        [[maybe_unused]] const ssize_t written = ::pwrite(file, content.data(), content.size(), 0);
    }
}

}  // namespace

DataFolderLock::DataFolderLock(const std::filesystem::path& folder)
    : file_(::open((folder / kLockName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
    if (file_ < 0) return;
    int locked;
    do {
        locked = ::flock(file_, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    takenByAnother_ = locked != 0 && errno == EWOULDBLOCK;
    if (locked == 0) replaceContent(file_, "");  // what a copy that was killed said holds no more
}

void DataFolderLock::tellOthers(const std::string& note) const {
    if (file_ >= 0 && !takenByAnother_) replaceContent(file_, note);
}

std::string DataFolderLock::toldByHolder() const {
    constexpr std::size_t kLongest = 4096;
    std::string note(kLongest, '\0');
    const ssize_t read = file_ < 0 ? -1 : ::pread(file_, note.data(), note.size(), 0);
    note.resize(read > 0 ? static_cast<std::size_t>(read) : 0);
    return note;
}

DataFolderLock::~DataFolderLock() {
    if (file_ >= 0) ::close(file_);
}

}  // namespace host
