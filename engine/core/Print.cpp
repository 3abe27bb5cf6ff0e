#include "engine/core/Print.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <ctime>

namespace engine {
namespace {

constexpr int kIdleCalls = 8;           // writes that take nothing before the rest of the text is dropped
constexpr int kPauseMilliseconds = 10;  // for a descriptor that is full for the moment

/// A pipe or a socket whose reader has gone raises SIGPIPE, whose default ends the process. The programs
/// ignore it, but the library must not change how a host's process takes a signal: so this thread holds the
/// signal back for the time of the write, and takes away the one that the write raised.
class SigpipeHeldBack {
public:
    SigpipeHeldBack() {
        sigemptyset(&pipe_);
        sigaddset(&pipe_, SIGPIPE);
        sigset_t pending;
        sigemptyset(&pending);
        sigpending(&pending);
        wasPending_ = sigismember(&pending, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &pipe_, &before_);
    }
    SigpipeHeldBack(const SigpipeHeldBack&) = delete;
    SigpipeHeldBack& operator=(const SigpipeHeldBack&) = delete;
    ~SigpipeHeldBack() {
        if (raised && !wasPending_) {
            const timespec now{};
            sigtimedwait(&pipe_, nullptr, &now);
        }
        pthread_sigmask(SIG_SETMASK, &before_, nullptr);
    }

    bool raised = false;

private:
    sigset_t pipe_, before_;
    bool wasPending_ = false;
};

}  // namespace

bool writeAll(Stream stream, std::string_view text) noexcept {
    const int descriptor = static_cast<int>(stream);
    const int kept = errno;
    SigpipeHeldBack held;
    for (int idle = 0; !text.empty() && idle < kIdleCalls;) {
        const ssize_t written = write(descriptor, text.data(), text.size());
        if (written > 0) {
            text.remove_prefix(static_cast<std::size_t>(written));
        } else if (written == 0 || errno == EINTR) {
            ++idle;
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            ++idle;
            pollfd room{.fd = descriptor, .events = POLLOUT, .revents = 0};
            poll(&room, 1, kPauseMilliseconds);
        } else {
            held.raised = errno == EPIPE;
            break;
        }
    }
    errno = kept;  // a line that is logged changes nothing for the caller
    return text.empty();
}

void settleStandardStreams() noexcept {
    std::signal(SIGPIPE, SIG_IGN);
    for (const int standard : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (fcntl(standard, F_GETFD) != -1 || errno != EBADF) continue;
        // The lowest free number is taken, and the ones below are open by now. Where there is no /dev/null,
        // the root folder holds the place just as well: nothing can be written to it.
        int opened = open("/dev/null", O_RDWR);
        if (opened == -1) opened = open("/", O_RDONLY | O_DIRECTORY);
        if (opened != -1 && opened != standard) {
            dup2(opened, standard);
            close(opened);
        }
    }
}

}  // namespace engine
