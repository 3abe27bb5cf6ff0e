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
        close(ready[0]);
        // Whatever goes wrong in the copy ends it, and never goes on with the test's own work.
        bool went = false;
        try {
            const engine::HeldFolder hold{data};
            went = hold.held() && (!first || first(hold));
            [[maybe_unused]] const ssize_t said = write(ready[1], went ? "y" : "n", 1);
            pause();
        } catch (...) {
        }
        _exit(went ? 0 : 1);
    }
    // A copy that dies before it answers then ends the reading, instead of leaving it to wait for ever.
    close(ready[1]);
    char held = 'n';
    held_ = copy_ > 0 && read(ready[0], &held, 1) == 1 && held == 'y';
    close(ready[0]);
}

void OtherCopy::end() {
    if (copy_ <= 0) return;
    kill(copy_, SIGKILL);
    waitpid(copy_, nullptr, 0);
    copy_ = -1;
}
