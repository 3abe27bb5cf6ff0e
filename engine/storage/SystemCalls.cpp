/*
 * Fills the table of system calls with the real ones and hands out a copy that may be changed,
 * next to the constant original. It also decides which errors count as passing and how long to
 * wait before another try.
 */
#include "engine/storage/SystemCalls.h"

#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <thread>

namespace engine {
namespace {

// openat takes variable arguments, so it cannot stand in the table under a fixed signature; fcntl
// below is the same.
int openAt(int folder, const char* name, int flags, mode_t mode) {
    return ::openat(folder, name, flags, mode);
}

int duplicateFrom(int file, int lowest) {
    return ::fcntl(file, F_DUPFD_CLOEXEC, lowest);
}

ssize_t listEntries(int folder, void* entries, std::size_t size) {
    return ::getdents64(folder, entries, size);
}

const SystemCalls kSystem{
    .openat = openAt,
    .close = ::close,
    .fstat = ::fstat,
    .fstatat = ::fstatat,
    .read = ::read,
    .write = ::write,
    .fsync = ::fsync,
    .flock = ::flock,
    .renameat2 = ::renameat2,
    .linkat = ::linkat,
    .unlinkat = ::unlinkat,
    .mkdirat = ::mkdirat,
    .duplicate = duplicateFrom,
    .listing = listEntries,
};

}  // namespace

SystemCalls& systemCalls() {
    // A copy, so that replaced entries leave kSystem as it was.
    static SystemCalls calls = kSystem;
    return calls;
}

const SystemCalls& realSystemCalls() {
    return kSystem;
}

bool passing(int error) {
    return error == EINTR || error == EAGAIN;
}

// With kAttempts at 8, retried pauses at most 1 + 2 + ... + 7 = 28 ms.
void pauseBefore(int attempt, int error) {
    // A signal has passed by the time the call comes back; a busy disk needs a moment.
    if (error == EAGAIN) std::this_thread::sleep_for(std::chrono::milliseconds(attempt));
}

}  // namespace engine
