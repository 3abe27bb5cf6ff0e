// The system calls through which the storage part reaches the disk, in one small table, and the one rule by
// which a passing failure of any of them is tried again. A test replaces an entry to make any one call fail,
// as a disk, a full file system or a signal would, and so walks every call that a launch or a save makes.
#pragma once

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <cerrno>
#include <cstddef>

namespace engine {

struct SystemCalls {
    int (*openat)(int folder, const char* name, int flags, mode_t mode);
    int (*close)(int file);
    int (*fstat)(int file, struct stat* status);
    int (*fstatat)(int folder, const char* name, struct stat* status, int flags);
    ssize_t (*read)(int file, void* bytes, std::size_t size);
    ssize_t (*write)(int file, const void* bytes, std::size_t size);
    int (*fsync)(int file);
    int (*flock)(int file, int operation);
    int (*renameat2)(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags);
    int (*linkat)(int fromFolder, const char* from, int toFolder, const char* to, int flags);
    int (*unlinkat)(int folder, const char* name, int flags);
    int (*mkdirat)(int folder, const char* name, mode_t mode);
    /// fcntl's F_DUPFD_CLOEXEC: a second descriptor of the same open file, at `lowest` or above.
    int (*duplicate)(int file, int lowest);
    /// The entries of an open folder, as getdents64 gives them.
    ssize_t (*listing)(int folder, void* entries, std::size_t size);
};

/// The table in use: the system's own, unless a test has put others in.
SystemCalls& systemCalls();
/// The system's own, for a test that hands calls on to them.
const SystemCalls& realSystemCalls();

/// How often a passing failure is met before the call counts as failed. A signal gives EINTR; a busy file
/// system, or a file that is locked for a moment, EAGAIN, which is given a short pause first.
inline constexpr int kAttempts = 8;

bool passing(int error);
/// Waits a little before another try, longer each time.
void pauseBefore(int attempt, int error);

/// Makes the call until it gives something other than a passing failure, kAttempts times at most. A call
/// gives a negative number with errno set when it fails, as the system's do.
template <class Call>
auto retried(Call call) {
    auto result = call();
    for (int attempt = 1; result < 0 && passing(errno) && attempt < kAttempts; ++attempt) {
        pauseBefore(attempt, errno);
        result = call();
    }
    return result;
}

}  // namespace engine
