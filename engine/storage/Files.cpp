#include "engine/storage/Files.h"

#include <fcntl.h>
#include <regex.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <limits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/FolderLock.h"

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

/// Fills the bytes from the file, or gives the errno of what stopped it.
int readAll(int file, std::string& bytes) {
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t got = ::read(file, bytes.data() + done, bytes.size() - done);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return errno;
        if (got == 0) return EIO;  // it was cut short while it was read
        done += static_cast<std::size_t>(got);
    }
    return 0;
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

/// What draftPathFor puts into a draft's name: "<target>.<writer>-<number>.part".
struct DraftName {
    std::string_view target;
    pid_t writer = 0;
    unsigned number = 0;
};

std::optional<DraftName> draftNameOf(std::string_view name) {
    if (!name.ends_with(".part")) return std::nullopt;
    name.remove_suffix(std::string_view{".part"}.size());
    const auto dot = name.rfind('.');
    const auto dash = name.rfind('-');
    if (dot == name.npos || dash == name.npos || dash < dot) return std::nullopt;
    DraftName draft{.target = name.substr(0, dot)};
    const char* const writer = name.data() + dot + 1;
    const char* const number = name.data() + dash + 1;
    const char* const end = name.data() + name.size();
    const auto [writerEnd, writerError] = std::from_chars(writer, number - 1, draft.writer);
    const auto [numberEnd, numberError] = std::from_chars(number, end, draft.number);
    const bool named = writerError == std::errc{} && writerEnd == number - 1 && numberError == std::errc{} &&
                       numberEnd == end && !draft.target.empty();
    return named ? std::optional{draft} : std::nullopt;
}

/// An extended regular expression, which only a whole name can match.
class WholeName {
public:
    explicit WholeName(const char* pattern) {
        compiled_ =
            ::regcomp(&expression_, fmt::format("^({})$", pattern).c_str(), REG_EXTENDED | REG_NOSUB) == 0;
    }
    ~WholeName() {
        if (compiled_) ::regfree(&expression_);
    }
    WholeName(const WholeName&) = delete;
    WholeName& operator=(const WholeName&) = delete;

    bool matches(std::string_view name) const {
        return compiled_ && ::regexec(&expression_, std::string{name}.c_str(), 0, nullptr, 0) == 0;
    }

private:
    regex_t expression_{};
    bool compiled_;
};

/// A draft that this process began: it may still be on its way, on another thread.
bool isOwn(const DraftName& draft) {
    return draft.writer == ::getpid() && draft.number <= draftCount;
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

void Files::removeAbandonedDrafts(std::span<const char* const> writtenFiles) const {
    // Another copy of the game that holds the folder may be writing there now. It tidies up at its own
    // launch.
    const FolderLock folder{writable_};
    if (!folder.heldByThisProcess()) return;
    const std::vector<WholeName> written(writtenFiles.begin(), writtenFiles.end());
    const auto writtenHere = [&](std::string_view target) {
        return std::ranges::any_of(written, [&](const WholeName& files) { return files.matches(target); });
    };
    std::error_code error;
    for (auto file = std::filesystem::directory_iterator{writable_, error};
         !error && file != std::filesystem::directory_iterator{}; file.increment(error)) {
        const std::string name = file->path().filename();
        const auto draft = draftNameOf(name);
        std::error_code ignored;
        if (!draft || isOwn(*draft) || !writtenHere(draft->target) || !file->is_regular_file(ignored))
            continue;
        if (std::filesystem::remove(file->path(), ignored))
            logLine("Removed a draft that was never finished: {}", file->path().string());
    }
}

std::optional<std::string> readFile(const std::filesystem::path& path) {
    FileContent file = readFileUpTo(path, std::numeric_limits<std::size_t>::max());
    if (file.error) return std::nullopt;
    return std::move(file.bytes);
}

FileContent readFileUpTo(const std::filesystem::path& path, std::size_t largest) {
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return {.error = errno};
    struct stat status {};
    FileContent content;
    if (::fstat(file, &status) != 0) {
        content.error = errno;
    } else if (!S_ISREG(status.st_mode)) {
        content.error = EISDIR;
    } else if (static_cast<std::uintmax_t>(status.st_size) > largest) {
        content.error = EFBIG;
    } else {
        content.bytes.resize(static_cast<std::size_t>(status.st_size));
        content.error = readAll(file, content.bytes);
    }
    ::close(file);
    return content;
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
