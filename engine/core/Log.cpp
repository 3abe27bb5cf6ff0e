#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {

void logLine(std::string_view line) {
    static std::mutex mutex;
    const std::lock_guard lock{mutex};
    if (witness().logged) {
        witness().logged(line);
    } else {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    }
}

Witness& witness() {
    static Witness hooks;
    return hooks;
}

}  // namespace engine
