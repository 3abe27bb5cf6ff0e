#include "tests/support/Trace.h"

#include "host/headless/TemporaryFolder.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>

namespace fs = std::filesystem;

namespace {

/// A string as strace quotes it, from just after its opening quote; moves past its closing one.
std::string unquote(const std::string& text, std::size_t& at) {
    std::string value;
    for (; at < text.size() && text[at] != '"'; ++at) {
        if (text[at] != '\\' || at + 1 == text.size()) {
            value += text[at];
            continue;
        }
        const char escaped = text[++at];
        if (escaped == 'x' && at + 2 < text.size()) {
            value += static_cast<char>(std::stoi(text.substr(at + 1, 2), nullptr, 16));
            at += 2;
        } else {
            value += escaped == 'n' ? '\n' : escaped == 't' ? '\t' : escaped;
        }
    }
    ++at;
    return value;
}

/// The folder that a path after a descriptor is taken from: `5</d>, "a"` names /d/a, as does
/// `AT_FDCWD</d>, "a"`.
fs::path joined(const fs::path& folder, fs::path path) {
    return folder.empty() || path.is_absolute() ? path : folder / path;
}

/// Every path in the text: the quoted ones, and each descriptor's.
std::vector<fs::path> filesNamedIn(const std::string& text) {
    std::vector<fs::path> files;
    fs::path folder;  // of the descriptor just before, for a relative path
    for (std::size_t at = 0; at < text.size();) {
        if (text[at] == '"') {
            if (std::string path = unquote(text, ++at); !path.empty()) files.push_back(joined(folder, path));
            folder.clear();
        } else if (text[at] == '<' && at > 0 &&
                   (std::isdigit(static_cast<unsigned char>(text[at - 1])) ||
                    text.substr(0, at).ends_with("AT_FDCWD"))) {
            const std::size_t end = text.find('>', at);
            if (end == text.npos) break;
            folder = text.substr(at + 1, end - at - 1);
            // The working folder is no file that the call is about.
            if (!text.substr(0, at).ends_with("AT_FDCWD")) files.push_back(folder);
            at = end + 1;
        } else {
            if (text[at] == ',' && text.compare(at, 3, ", \"") != 0) folder.clear();
            ++at;
        }
    }
    return files;
}

/// "openat(AT_FDCWD</d>, "/d/a", O_RDONLY) = -1 ENOENT (No such file or directory)", without the thread.
SystemCall parseCall(pid_t thread, const std::string& text) {
    SystemCall call{.thread = thread, .line = text};
    const std::size_t open = text.find('(');
    const std::size_t equals = text.rfind(") = ");
    call.name = text.substr(0, open);
    call.files = filesNamedIn(text);
    if (equals == text.npos) return call;
    const std::string result = text.substr(equals + 4);
    call.result = std::strtol(result.c_str(), nullptr, 0);
    if (result.starts_with("-1 E")) call.error = result.substr(3, result.find(' ', 3) - 3);
    return call;
}

/// strace's lines, with each call that another thread interrupted put back together.
std::vector<SystemCall> parseTrace(const std::string& trace) {
    constexpr std::string_view kUnfinished = " <unfinished ...>";
    constexpr std::string_view kResumed = " resumed>";
    std::vector<SystemCall> calls;
    std::map<pid_t, std::string> unfinished;
    for (const std::string& line : linesOf(trace)) {
        const std::size_t space = line.find(' ');
        if (line.empty() || !std::isdigit(static_cast<unsigned char>(line[0])) || space == line.npos)
            continue;
        const pid_t thread = std::stoi(line);
        // strace pads a short id to the width of a long one.
        std::string text = line.substr(std::min(line.find_first_not_of(' ', space), line.size()));
        if (text.starts_with("+++") || text.starts_with("---")) continue;
        if (text.ends_with(kUnfinished)) {
            unfinished[thread] = text.substr(0, text.size() - kUnfinished.size());
            continue;
        }
        if (text.starts_with("<...")) {
            const std::size_t resumed = text.find(kResumed);
            text = unfinished[thread] + text.substr(resumed + kResumed.size());
            unfinished.erase(thread);
        }
        calls.push_back(parseCall(thread, text));
    }
    return calls;
}

}  // namespace

bool SystemCall::names(const fs::path& file) const {
    return std::ranges::find(files, file) != files.end();
}

bool SystemCall::namesIn(const fs::path& folder) const {
    return std::ranges::any_of(files, [&](const fs::path& file) {
        const auto [end, _] = std::ranges::mismatch(folder, file);
        return end == folder.end() && file != folder;
    });
}

TracedRun traceProgram(std::vector<std::string> command, const std::vector<fs::path>& files,
                       const std::optional<InjectedError>& injected, const std::string& input) {
    const host::TemporaryFolder folder;
    const fs::path traceFile = folder / "trace";
    const char* const sanitiser = std::getenv("ASAN_OPTIONS");
    std::vector<std::string> strace = {
        "strace", "-f", "-qq", "-o", traceFile, "-y", "-s", "0", "-e", "signal=none", "--seccomp-bpf",
        // Only calls that name a file or a descriptor stop the program.
        "-e", fmt::format("trace=%file,%desc{}", injected ? "," + injected->call : ""),
        // The leak check stops the program's threads with ptrace to look at their memory.
        "-E",
        fmt::format("ASAN_OPTIONS={}{}detect_leaks=0", sanitiser ? sanitiser : "", sanitiser ? ":" : "")};
    if (injected) {
        if (!injected->file.empty()) strace.insert(strace.end(), {"-P", injected->file});
        strace.insert(strace.end(), {"-e", fmt::format("inject={}:error={}:when={}", injected->call,
                                                       injected->error, injected->when)});
    }
    strace.push_back("--");
    command.insert(command.begin(), strace.begin(), strace.end());

    TracedRun run{.program = runProgram(command, input)};
    for (SystemCall& call : parseTrace(contentOf(traceFile))) {
        const bool chosen = std::ranges::any_of(
            files, [&](const fs::path& file) { return call.names(file) || call.namesIn(file); });
        if (chosen) run.calls.push_back(std::move(call));
    }
    return run;
}

std::vector<std::string> namesOf(const std::vector<SystemCall>& calls) {
    std::vector<std::string> names;
    for (const SystemCall& call : calls) names.push_back(call.name);
    return names;
}
