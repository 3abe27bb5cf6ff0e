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
constexpr std::size_t kLongestNote = 4096;

/// The holder's process id on a line of its own, then what it tells others. Without its name the folder is
/// held all the same: the game in this process then leaves every draft be, and a copy that is kept out finds
/// no way to the open game beyond its own box.
void nameHolder(int file, const std::string& note) {
    const std::string content = std::to_string(::getpid()) + "\n" + note;
    if (::ftruncate(file, 0) == 0) {
        [[maybe_unused]] const ssize_t written = ::pwrite(file, content.data(), content.size(), 0);
    }
}

std::string contentOf(int file) {
    std::string content(kLongestNote, '\0');
    const ssize_t read = file < 0 ? -1 : ::pread(file, content.data(), content.size(), 0);
    content.resize(read > 0 ? static_cast<std::size_t>(read) : 0);
    return content;
}

pid_t holderNamedIn(int file) {
    const std::string content = contentOf(file);
    pid_t holder = 0;
    std::from_chars(content.data(), content.data() + content.size(), holder);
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
    if (taken_) nameHolder(file_, "");  // what a copy that was killed said holds no more
    if (takenByAnother_) holder_ = holderNamedIn(file_);
}

FolderLock::~FolderLock() {
    if (file_ >= 0) ::close(file_);
}

void FolderLock::tellOthers(const std::string& note) const {
    if (taken_) nameHolder(file_, note);
}

std::string FolderLock::toldByHolder() const {
    const std::string content = contentOf(file_);
    const auto line = content.find('\n');
    return line == content.npos ? "" : content.substr(line + 1);
}

bool FolderLock::heldByThisProcess() const {
    return taken_ || (takenByAnother_ && holder_ == ::getpid());
}

}  // namespace engine
