/*
 * Makes system calls on open descriptors and on names looked up relative to an open folder.
 * Opening passes through openWithoutWaiting, which refuses links and hands the result to
 * aboveStandardStreams; sameFile and whyNotReplaceable build on the status calls. No state is kept
 * between calls, and most failures reach the caller through errno, so it must be read before
 * another call changes it.
 */
#include "engine/storage/OpenFiles.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace engine::files {

int aboveStandardStreams(const SystemCalls& calls, int file) {
    // A failed open passes through with its errno. Descriptor 1 is duplicated to the lowest free
    // number from 3 up, say 5, and 1 is then closed.
    if (file < 0 || file > STDERR_FILENO) return file;
    const int moved = retried([&] { return calls.duplicate(file, STDERR_FILENO + 1); });
    const int error = errno;
    calls.close(file);
    errno = error;
    return moved;
}

int aboveStandardStreams(int file) {
    return aboveStandardStreams(systemCalls(), file);
}

int openWithoutWaiting(int folder, const char* name, int flags, mode_t mode) {
    constexpr int kKept = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    const int file = retried([&] { return systemCalls().openat(folder, name, flags | kKept, mode); });
    const int moved = aboveStandardStreams(file);
    // A file that this open made, and that cannot be kept off the streams, is nobody's: it goes again.
    if (file >= 0 && moved < 0 && (flags & O_CREAT) && (flags & O_EXCL)) {
        // O_CREAT with O_EXCL succeeds only where the name was free, so a file that was there
        // before never comes to this removal. The removal may set errno, and the caller needs the
        // first error.
        const int error = errno;
        (void)retried([&] { return systemCalls().unlinkat(folder, name, 0); });
        errno = error;
    }
    return moved;
}

int statusAt(int folder, const char* name, struct stat& status) {
    return retried([&] { return systemCalls().fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW); });
}

int statusOf(int file, struct stat& status) {
    return retried([&] { return systemCalls().fstat(file, &status); });
}

Sameness sameFile(int file, int folder, const char* name) {
    struct stat opened {
    }, named{};
    if (statusOf(file, opened) != 0) return Sameness::unknown;
    if (statusAt(folder, name, named) != 0) return errno == ENOENT ? Sameness::other : Sameness::unknown;
    // An inode number is unique only within its device, so both must agree. The open descriptor
    // keeps its inode from being reused meanwhile.
    return opened.st_dev == named.st_dev && opened.st_ino == named.st_ino ? Sameness::same : Sameness::other;
}

int whyNotReplaceable(int folder, const char* name) {
    struct stat status {};
    if (statusAt(folder, name, status) != 0) return errno == ENOENT ? 0 : errno;
    return S_ISREG(status.st_mode) ? 0 : kNotARegularFile;
}

Outcome renameWithoutReplacing(int folder, const char* from, const char* to) {
    if (retried([&] { return systemCalls().renameat2(folder, from, folder, to, RENAME_NOREPLACE); }) == 0)
        return {};
    // Not every file system can rename without replacing; a new link never replaces either.
    if (errno != EINVAL && errno != ENOSYS) return Outcome::failedWith(errno);
    // The link comes before the removal, so the file has a name at every moment; a taken name
    // fails here with EEXIST and leaves the old one.
    if (retried([&] { return systemCalls().linkat(folder, from, folder, to, 0); }) != 0)
        return Outcome::failedWith(errno);
    (void)retried([&] { return systemCalls().unlinkat(folder, from, 0); });
    return {};
}

int lockWithoutWaiting(int file) {
    int locked = systemCalls().flock(file, LOCK_EX | LOCK_NB);
    // The first call counts as an attempt: if kAttempts were 3, two more could follow.
    for (int attempt = 1; locked != 0 && errno == EINTR && attempt < kAttempts; ++attempt)
        locked = systemCalls().flock(file, LOCK_EX | LOCK_NB);
    return locked == 0 ? 0 : errno;
}

std::vector<std::string> namesIn(int folder) {
    std::vector<std::string> names;
    // Opening "." anew gives a listing position of its own, so each call starts at the first name
    // and the caller's descriptor is not moved.
    const Descriptor listed{openWithoutWaiting(folder, ".", O_RDONLY | O_DIRECTORY)};
    if (listed.get() < 0) return names;
    alignas(8) char entries[16384];
    // A listing ends when the system says so, and a disk that never does is left after far more names than
    // any folder of the game holds.
    constexpr int kMostParts = 4096;
    for (int part = 0; part < kMostParts; ++part) {
        const ssize_t got =
            retried([&] { return systemCalls().listing(listed.get(), entries, sizeof entries); });
        if (got <= 0) break;
        for (ssize_t at = 0; at < got;) {
            dirent64 entry{};
            // Records vary in length and are often shorter than dirent64, so a full copy of the
            // last one could read past what was filled in: with got 48 and at 24, 24 bytes are
            // copied. The name is therefore taken from the buffer.
            std::memcpy(&entry, entries + at, std::min(sizeof entry, static_cast<std::size_t>(got - at)));
            const char* name = entries + at + offsetof(dirent64, d_name);
            if (std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0) names.emplace_back(name);
            // A record length of 0 would repeat this entry forever, so it ends the part instead.
            at += entry.d_reclen ? entry.d_reclen : got;
        }
    }
    return names;
}

}  // namespace engine::files
