// The log, which goes to standard error and drops a line that cannot be written there, and the witness
// through which a test host hears the game.
#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

namespace engine {

/// Safe on any thread.
void logLine(std::string_view line);

template <class... Args>
void logLine(fmt::format_string<Args...> format, Args&&... args) requires(sizeof...(Args) > 0) {
    logLine(std::string_view{fmt::format(format, std::forward<Args>(args)...)});
}

/// As logLine, for a part whose callers must meet no exception: `line` makes the line, and one that cannot
/// be made or written, for want of memory, is dropped.
template <class Line>
void logQuietly(const Line& line) noexcept {
    try {
        logLine(std::string_view{line()});
    } catch (...) {
    }
}

/// Hooks for a host that records a run. All are optional, and they outlast `shutDown`.
struct Witness {
    std::function<void(std::string_view line)> logged;        ///< in place of standard error
    std::function<void(std::string_view name)> missing;       ///< each time a file or frame is not found
    std::function<void(std::string_view name)> soundPlayed;   ///< effects and music
    std::function<void(std::string_view name)> soundStopped;  ///< an effect that the game cut off
};

Witness& witness();

}  // namespace engine
