// The calls on open files and folders that the kept files and their drafts share: a descriptor kept off the
// standard streams and closed however a call ends, a file looked at without following a link, a lock taken
// without waiting, and the names in a folder. For the storage part alone.
#pragma once

#include <fmt/format.h>
#include <regex.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/KeptFiles.h"
#include "engine/storage/SystemCalls.h"

namespace engine::files {

/// An open file that is closed however its reading ends, an allocation that throws included.
class Descriptor {
public:
    explicit Descriptor(int file, const SystemCalls& calls = systemCalls()) : file_(file), calls_(calls) {}
    ~Descriptor() {
        if (file_ >= 0) calls_.close(file_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return file_; }

private:
    int file_;
    const SystemCalls& calls_;
};

/// A descriptor that the system gave as 0, 1 or 2, because the program was started with one of them closed,
/// would take in whatever is printed: the file moves above them.
int aboveStandardStreams(const SystemCalls& calls, int file);
int aboveStandardStreams(int file);

/// Opens a name in the folder without waiting and without following a link, above the streams.
int openWithoutWaiting(int folder, const char* name, int flags, mode_t mode = 0);

/// What lies at the name itself, a link not followed.
int statusAt(int folder, const char* name, struct stat& status);
int statusOf(int file, struct stat& status);

enum class Sameness { same, other, unknown };

/// Whether the open file is what lies at the name now.
Sameness sameFile(int file, int folder, const char* name);

/// 0 when nothing or a regular file lies at the name, or the error that says why it must stay.
int whyNotReplaceable(int folder, const char* name);

/// Gives a file a new name in the same folder, never replacing anything: EEXIST when the name is taken.
Outcome renameWithoutReplacing(int folder, const char* from, const char* to);

/// Takes an open file's lock without waiting: 0, EWOULDBLOCK when another holds it, or why it failed. Only
/// a signal is tried again: EAGAIN is EWOULDBLOCK, the answer that another holds it.
int lockWithoutWaiting(int file);

/// An extended regular expression that only a whole name can match.
class NamePattern {
public:
    explicit NamePattern(const char* pattern) {
        compiled_ =
            ::regcomp(&expression_, fmt::format("^({})$", pattern).c_str(), REG_EXTENDED | REG_NOSUB) == 0;
    }
    ~NamePattern() {
        if (compiled_) ::regfree(&expression_);
    }
    NamePattern(const NamePattern&) = delete;
    NamePattern& operator=(const NamePattern&) = delete;

    bool matches(std::string_view name) const {
        return compiled_ && ::regexec(&expression_, std::string{name}.c_str(), 0, nullptr, 0) == 0;
    }

private:
    regex_t expression_{};
    bool compiled_;
};

/// The names in an open folder, as far as they could be listed.
std::vector<std::string> namesIn(int folder);

}  // namespace engine::files
