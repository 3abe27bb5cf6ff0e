#include "engine/storage/Files.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::atomic<unsigned> draftCount = 0;

bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool writeAndSync(const std::filesystem::path& path, std::string_view bytes) {
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0) return false;
    const bool written = writeAll(file, bytes) && ::fsync(file) == 0;
    return ::close(file) == 0 && written;
}

/// A rename only lasts through a power cut once its folder is on the disk too.
void syncFolderOf(const std::filesystem::path& path) {
    const int folder = ::open((path.parent_path() / ".").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    ::fsync(folder);
    ::close(folder);
}

/// The process that wrote a draft, from the name that draftPathFor gave it: "<target>.<pid>-<n>.part".
std::optional<pid_t> writerOf(const std::filesystem::path& file) {
    const std::string filename = file.filename();
    std::string_view name = filename;
    if (!name.ends_with(".part")) return std::nullopt;
    name.remove_suffix(std::string_view{".part"}.size());
    name.remove_prefix(name.rfind('.') + 1);
    const auto dash = name.find('-');
    if (dash == name.npos) return std::nullopt;
    pid_t writer = 0;
    unsigned count = 0;
    const auto [pidEnd, pidError] = std::from_chars(name.data(), name.data() + dash, writer);
    const auto [end, error] = std::from_chars(name.data() + dash + 1, name.data() + name.size(), count);
    const bool named = pidError == std::errc{} && pidEnd == name.data() + dash && error == std::errc{} &&
                       end == name.data() + name.size();
    return named ? std::optional{writer} : std::nullopt;
}

bool isRunning(pid_t process) {
    return process == ::getpid() || ::kill(process, 0) == 0 || errno == EPERM;
}

}  // namespace

void Files::setFolders(std::filesystem::path package, std::filesystem::path writable) {
    package_ = std::move(package);
    writable_ = std::move(writable);
}

std::string Files::packagePath(std::string_view name) const {
    return package_ / name;
}

std::string Files::writablePath(std::string_view name) const {
    return writable_ / name;
}

bool Files::exists(std::string_view name) const {
    std::error_code error;
    return std::filesystem::is_regular_file(packagePath(name), error);
}

std::optional<std::string> Files::read(std::string_view name) {
    auto bytes = readFile(packagePath(name));
    if (!bytes) reportMissing(name);
    return bytes;
}

void Files::reportMissing(std::string_view name) {
    if (reported_.emplace(name).second) logLine("Not found: {}", name);
    if (witness().missing) witness().missing(name);
}

void Files::removeAbandonedDrafts() const {
    std::error_code error;
    for (auto file =
             std::filesystem::recursive_directory_iterator{
                 writable_, std::filesystem::directory_options::skip_permission_denied, error};
         !error && file != std::filesystem::recursive_directory_iterator{}; file.increment(error)) {
        const auto writer = writerOf(file->path());
        if (!writer || isRunning(*writer) || !file->is_regular_file(error)) continue;
        std::error_code ignored;
        if (std::filesystem::remove(file->path(), ignored))
            logLine("Removed a draft that was never finished: {}", file->path().string());
    }
}

std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream file{path, std::ios::binary};
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

std::string draftPathFor(const std::filesystem::path& target) {
    return fmt::format("{}.{}-{}.part", target.string(), ::getpid(), ++draftCount);
}

bool writeFile(const std::filesystem::path& path, std::string_view bytes) {
    const std::string draft = draftPathFor(path);
    if (!writeAndSync(draft, bytes) || ::rename(draft.c_str(), path.c_str()) != 0) {
        logLine("Cannot write {}: {}", path.string(), std::strerror(errno));
        ::unlink(draft.c_str());
        return false;
    }
    syncFolderOf(path);
    return true;
}

}  // namespace engine
