#include "tests/support/OtherCopy.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

OtherCopy::OtherCopy(const std::filesystem::path& data,
                     const std::function<bool(const engine::HeldFolder&)>& first) {
    int ready[2];
    if (pipe(ready) != 0) throw std::runtime_error("no pipe");
    // A process that forks shares its hold with the child, so the test's own process must not hold the
    // folder.
    copy_ = fork();
    if (copy_ == 0) {
        const engine::HeldFolder hold{data};
        const bool went = hold.held() && (!first || first(hold));
        [[maybe_unused]] const ssize_t said = write(ready[1], went ? "y" : "n", 1);
        pause();
        _exit(0);
    }
    char held = 'n';
    held_ = read(ready[0], &held, 1) == 1 && held == 'y';
    close(ready[0]);
    close(ready[1]);
}

void OtherCopy::end() {
    if (copy_ <= 0) return;
    kill(copy_, SIGKILL);
    waitpid(copy_, nullptr, 0);
    copy_ = -1;
}
