// What a program asks of the system about chosen files, as strace sees it, and one error that such a call can
// be made to meet: for the tests of what the game does when the disk misbehaves, and of the order in which it
// writes.
#pragma once

#include "tests/support/System.h"

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

/// One call, as strace shows it with the path of each descriptor:
/// `fsync(5</data/.settings.xml.salon-7-1.draft>) = 0`.
struct SystemCall {
    pid_t thread = 0;
    std::string name;  // "openat", "fsync", ...
    /// The paths that it names: its descriptors' files, and its path arguments, a relative one taken from the
    /// folder of the descriptor before it, or from the working folder.
    std::vector<std::filesystem::path> files;
    long result = 0;
    std::string error;  // "ENOENT" when it failed, or nothing
    std::string line;   // as strace wrote it

    bool names(const std::filesystem::path& file) const;
    /// Whether it names a file somewhere in the folder.
    bool namesIn(const std::filesystem::path& folder) const;
};

/// Makes the program's `when`th call of that name on the file (counted in each thread apart) fail with the
/// error, as a passing fault of the disk would, without touching the file. With no file, its `when`th call of
/// that name on any file: a rename is only found by the name that it takes a file from.
struct InjectedError {
    std::filesystem::path file;
    std::string call;   // "openat"
    std::string error;  // "EIO"
    int when = 1;
};

struct TracedRun {
    ProgramResult program;
    std::vector<SystemCall> calls;  // in the order that they were made
};

/// Runs the program under strace, with its threads and the programs that it starts, and gives the calls that
/// name one of the files, or a file somewhere in one of them that is a folder. The files are given as
/// absolute paths without links on the way, as the system names a descriptor's file. With an error to inject,
/// strace watches the calls on that file alone, and only those come back: those that name it by its path as
/// written or by a descriptor, but not a rename onto it, which strace matches by the old name alone, nor a
/// call that names it relative to its folder's descriptor, which strace matches by the folder.
///
/// A program built with AddressSanitizer runs without its leak check, which cannot work while strace traces
/// it.
TracedRun traceProgram(std::vector<std::string> command, const std::vector<std::filesystem::path>& files,
                       const std::optional<InjectedError>& injected = {}, const std::string& input = "");

/// The names of the calls, in order, for a short message or a matcher.
std::vector<std::string> namesOf(const std::vector<SystemCall>& calls);
