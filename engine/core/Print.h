// Lines that the game and its programs write to standard output and standard error. A line that cannot be
// written is dropped: a full disk, a terminal that was closed or a pipe that nobody reads ends nothing.
#pragma once

#include <string_view>
#include <utility>

#include <fmt/core.h>

namespace engine {

enum class Stream { output = 1, error = 2 };

/// Writes as much of the text as the system takes, going on after a short write or an interrupted one, and
/// gives up after a few calls that write nothing. It never raises SIGPIPE, whatever the process does with
/// that signal. Whether all of it went.
bool writeAll(Stream stream, std::string_view text) noexcept;

template <class... Args>
void print(Stream stream, fmt::format_string<Args...> format, Args&&... args) noexcept {
    try {
        writeAll(stream, fmt::format(format, std::forward<Args>(args)...));
    } catch (...) {
        // A line with no memory to be made in is dropped like one that cannot be written.
    }
}

/// For the first line of a program's main: each of standard input, output and error that the program was
/// started without is opened onto /dev/null, so that no file that the game opens later takes its number and
/// receives log lines; and SIGPIPE is ignored, so that a reader who has gone ends no write of the program.
/// The library never calls it: inside a phone's app the process and its signals are the host's.
void settleStandardStreams() noexcept;

}  // namespace engine
