/*
 * Passes log lines one at a time to the witness or standard error. The `logged` hook runs under
 * the lock, so it must not log.
 */
#include "engine/core/Log.h"

#include "engine/core/Print.h"

#include <mutex>

namespace engine {

void logLine(std::string_view line) {
    static std::mutex mutex;
    const std::lock_guard lock{mutex};
    if (witness().logged) {
        witness().logged(line);
    } else {
        print(Stream::error, "{}\n", line);
    }
}

Witness& witness() {
    static Witness hooks;
    return hooks;
}

}  // namespace engine
