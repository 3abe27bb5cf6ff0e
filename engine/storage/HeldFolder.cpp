#include "engine/storage/HeldFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <optional>
#include <string>

#include "engine/storage/SystemCalls.h"

namespace engine {
namespace {

constexpr std::size_t kLongestNote = 4096;

// What this process has open, and which of its files hold a lock, are read from the system's own tables in
// /proc: they say nothing of the folder's files, so they are read directly, outside the table of calls.

/// Whether the open file holds a lock of its own, as the system lists the locks of each open file.
bool holdsLock(int file) {
    const int info = ::open(fmt::format("/proc/self/fdinfo/{}", file).c_str(), O_RDONLY | O_CLOEXEC);
    if (info < 0) return false;
    std::string text(kLongestNote, '\0');
    std::size_t done = 0;
    for (ssize_t got = 0; done < text.size(); done += static_cast<std::size_t>(got)) {
        got = ::read(info, text.data() + done, text.size() - done);
        if (got <= 0) break;
    }
    ::close(info);
    text.resize(done);
    return text.find("\nlock:") != std::string::npos && text.find("FLOCK") != std::string::npos;
}

/// Whether another process holds the folder, as the system lists every lock: "1: FLOCK ADVISORY WRITE 2549
/// fe:00:10953347 0 EOF", with the device in hexadecimal and the file's number.
bool lockedElsewhere(const struct stat& folder) {
    const std::string wanted =
        fmt::format(" {:02x}:{:02x}:{} ", major(folder.st_dev), minor(folder.st_dev), folder.st_ino);
    const int locks = ::open("/proc/locks", O_RDONLY | O_CLOEXEC);
    if (locks < 0) return false;
    std::string text, line;
    char part[4096];
    for (ssize_t got; text.size() < (std::size_t{1} << 20) && (got = ::read(locks, part, sizeof part)) > 0;)
        text.append(part, static_cast<std::size_t>(got));
    ::close(locks);
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        line.assign(text, at, end - at);
        if (line.find("FLOCK") != line.npos && line.find(wanted) != line.npos) return true;
        at = end + 1;
    }
    return false;
}

/// What this process has open of the folder already.
struct OpenHere {
    int file = -1;
    bool locked = false;
};

/// One of this process's open files of the folder, a locked one where there is one.
std::optional<OpenHere> openHere(const struct stat& folder) {
    DIR* const open = ::opendir("/proc/self/fd");
    if (!open) return std::nullopt;
    std::optional<OpenHere> found;
    const int listing = ::dirfd(open);
    while (const dirent* entry = ::readdir(open)) {
        int file = -1;
        const std::string_view name = entry->d_name;
        if (std::from_chars(name.data(), name.data() + name.size(), file).ec != std::errc{}) continue;
        struct stat status {};
        if (file == listing || ::fstat(file, &status) != 0 || !S_ISDIR(status.st_mode) ||
            status.st_dev != folder.st_dev || status.st_ino != folder.st_ino)
            continue;
        const bool locked = holdsLock(file);
        if (!found || locked) found = OpenHere{file, locked};
        if (locked) break;
    }
    ::closedir(open);
    return found;
}

}  // namespace

HeldFolder::HeldFolder(const std::filesystem::path& named, Making making) {
    std::filesystem::path path = named.lexically_normal();
    if (!path.has_filename() && path.has_relative_path()) path = path.parent_path();
    struct stat status {};
    const bool found =
        retried([&] { return systemCalls().fstatat(AT_FDCWD, path.c_str(), &status, 0); }) == 0;
    if (const auto here = found ? openHere(status) : std::nullopt) {
        const int shared = retried([&] { return systemCalls().duplicate(here->file, STDERR_FILENO + 1); });
        held_ = here->locked && shared >= 0;
        const int error = errno;
        // Another part of this process opened it and could not lock it: whether another copy holds it, the
        // system's list of locks says; why else it could not, that part alone knew.
        keptOut_ = !here->locked && lockedElsewhere(status);
        error_ = shared < 0 ? error : 0;
        folder_ = Folder::adopt(shared, path, held_);
    } else {
        folder_ = making == Making::whereMissing ? Folder::make(path) : Folder::open(path);
        const int locked = folder_.isOpen() ? folder_.lock() : folder_.openError();
        held_ = locked == 0;
        keptOut_ = locked == EWOULDBLOCK;
        error_ = locked;
        // A folder that is not held is read, and nothing more.
        if (!held_ && folder_.isOpen())
            folder_ =
                Folder::adopt(systemCalls().duplicate(folder_.descriptor(), STDERR_FILENO + 1), path, false);
    }
    // What a copy that was killed said holds no more.
    if (held_) (void)folder_.remove(kNoteName);
}

std::string HeldFolder::whyNotHeld() const {
    if (held_) return "";
    if (keptOut_) return "is held by another copy of the game";
    if (error_ == 0) return "could not be locked";
    return fmt::format("cannot be locked ({})", describeError(error_));
}

void HeldFolder::tellOthers(const std::string& note) const {
    if (held_) (void)folder_.write(kNoteName, note);
}

std::string HeldFolder::toldByHolder() const {
    return folder_.read(kNoteName, kLongestNote).bytes;
}

}  // namespace engine
