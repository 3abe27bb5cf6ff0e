#include "engine/storage/KeptFiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <regex.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstring>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "engine/storage/FolderLock.h"

namespace engine {
namespace {

/// A passing EINTR or EAGAIN, as a signal or a busy file system gives them, is tried again this often.
constexpr int kAttempts = 8;

std::atomic<unsigned> draftCount = 0;

bool passing(int error) {
    return error == EINTR || error == EAGAIN;
}

/// Calls until the call gives something other than a passing error, a few times at most.
template <class Call>
auto retried(Call call) {
    auto result = call();
    for (int attempt = 1; result < 0 && passing(errno) && attempt < kAttempts; ++attempt) result = call();
    return result;
}

int openWithoutWaiting(int folder, const char* name, int flags) {
    return retried(
        [&] { return ::openat(folder, name, flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC); });
}

bool sameFile(int file, int folder, const char* name) {
    struct stat opened {
    }, named{};
    return ::fstat(file, &opened) == 0 && ::fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

/// Zero when nothing or a regular file lies at the name, or the error that says why it must stay.
int replaceable(const std::filesystem::path& path) {
    struct stat status {};
    if (retried([&] { return ::lstat(path.c_str(), &status); }) != 0) return errno == ENOENT ? 0 : errno;
    return S_ISREG(status.st_mode) ? 0 : kNotARegularFile;
}

/// False, with errno EEXIST, when something lies at the new name already.
bool renameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
    const auto renamed = [&] {
        return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
    };
    if (retried(renamed) == 0) return true;
    // Not every file system can rename without replacing; a new link never replaces either.
    if (errno != EINVAL && errno != ENOSYS) return false;
    if (::link(from.c_str(), to.c_str()) != 0) return false;
    ::unlink(from.c_str());
    return true;
}

/// A rename only lasts through a power cut once its folder is on the disk too.
void syncFolderOf(const std::filesystem::path& path) {
    const int folder = ::open((path.parent_path() / ".").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    ::fsync(folder);
    ::close(folder);
}

constexpr std::string_view kDraftMark = ".salon-";
constexpr std::string_view kDraftEnd = ".draft";
constexpr std::string_view kOldDraftEnd = ".part";

std::string draftName(const std::filesystem::path& target, unsigned number) {
    return fmt::format(".{}{}{}-{}{}", target.filename().string(), kDraftMark, ::getpid(), number, kDraftEnd);
}

/// What a draft's name says: of which file, by which writer.
struct DraftName {
    std::string_view target;
    bool old = false;
    unsigned long writer = 0;
    unsigned number = 0;
};

/// Digits alone: no sign, so that a negative id is nobody's.
template <class Number>
bool readNumber(std::string_view text, Number& number) {
    if (text.empty() || text.front() < '0' || text.front() > '9') return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc{} && end == text.data() + text.size();
}

/// "<writer>-<number>"
bool readWriter(std::string_view text, DraftName& draft) {
    const auto dash = text.find('-');
    return dash != text.npos && readNumber(text.substr(0, dash), draft.writer) &&
           readNumber(text.substr(dash + 1), draft.number);
}

std::optional<DraftName> draftNameOf(std::string_view name) {
    DraftName draft;
    if (name.starts_with('.') && name.ends_with(kDraftEnd)) {
        name.remove_prefix(1);
        name.remove_suffix(kDraftEnd.size());
        const auto mark = name.rfind(kDraftMark);
        if (mark == name.npos || mark == 0 || !readWriter(name.substr(mark + kDraftMark.size()), draft))
            return std::nullopt;
        draft.target = name.substr(0, mark);
        return draft;
    }
    if (!name.ends_with(kOldDraftEnd)) return std::nullopt;
    name.remove_suffix(kOldDraftEnd.size());
    const auto dot = name.rfind('.');
    if (dot == name.npos || dot == 0) return std::nullopt;
    draft.old = true;
    draft.target = name.substr(0, dot);
    const std::string_view writer = name.substr(dot + 1);
    // The album's drafts had no number at first.
    if (readWriter(writer, draft) || (draft.target == ".picture" && readNumber(writer, draft.writer)))
        return draft;
    return std::nullopt;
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

/// An older draft that this process began: it may still be on its way, on another thread, and has no lock.
bool isOwn(const DraftName& draft) {
    return draft.old && draft.writer == static_cast<unsigned long>(::getpid()) && draft.number <= draftCount;
}

/// Takes a draft away when it is a regular file whose writer is gone: nobody holds its lock.
bool removeIfAbandoned(int folder, const char* name) {
    const int draft = openWithoutWaiting(folder, name, O_RDONLY);
    if (draft < 0) return false;
    struct stat status {};
    const bool removed = ::fstat(draft, &status) == 0 && S_ISREG(status.st_mode) &&
                         lockWithoutWaiting(draft) == 0 && sameFile(draft, folder, name) &&
                         ::unlinkat(folder, name, 0) == 0;
    ::close(draft);
    return removed;
}

FileContent readWhole(const std::filesystem::path& path, std::size_t largest, int followingLinks) {
    const int file = retried(
        [&] { return ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | followingLinks); });
    // A link, and a socket, which cannot be opened at all.
    if (file < 0) return {.error = errno == ELOOP || errno == ENXIO ? kNotARegularFile : errno};
    FileContent content;
    struct stat status {};
    if (retried([&] { return ::fstat(file, &status); }) != 0) {
        content.error = errno;
    } else if (!S_ISREG(status.st_mode)) {
        content.error = kNotARegularFile;
    } else if (static_cast<std::uintmax_t>(status.st_size) > largest) {
        content.error = EFBIG;
    } else {
        // It may have grown since it was measured: all that it holds up to the limit is read, and one byte
        // more shows that it holds too much.
        const std::size_t most = std::min(largest, std::numeric_limits<std::size_t>::max() - 1) + 1;
        content.bytes.resize(std::min(static_cast<std::size_t>(status.st_size) + 1, most));
        std::size_t done = 0;
        for (int failed = 0;;) {
            if (done == content.bytes.size()) {
                if (done == most) break;
                content.bytes.resize(std::min(done * 2, most));
            }
            const ssize_t got = ::read(file, content.bytes.data() + done, content.bytes.size() - done);
            if (got > 0) {
                done += static_cast<std::size_t>(got);
                continue;
            }
            if (got == 0) break;
            if (passing(errno) && ++failed < kAttempts) continue;
            content.error = errno;
            break;
        }
        content.bytes.resize(done);
        if (!content.error && done > largest) content.error = EFBIG;
        if (content.error) content.bytes.clear();
    }
    ::close(file);
    return content;
}

}  // namespace

int lockWithoutWaiting(int file) {
    int locked;
    do {
        locked = ::flock(file, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    return locked == 0 ? 0 : errno;
}

FileContent readKeptFile(const std::filesystem::path& path, std::size_t largest) {
    return readWhole(path, largest, O_NOFOLLOW);
}

FileContent readPackageFile(const std::filesystem::path& path) {
    return readWhole(path, std::numeric_limits<std::size_t>::max() - 1, 0);
}

std::string describeError(int error) {
    return error == kNotARegularFile ? "it is not a regular file" : std::strerror(error);
}

Draft::Draft(std::filesystem::path target, mode_t mode) : target_(std::move(target)) {
    const std::filesystem::path folder = target_.parent_path();
    // A name that is taken, or one that another copy's sweep takes away between its making and its locking,
    // is given up for the next.
    for (int attempt = 0; attempt < 100; ++attempt) {
        path_ = folder / draftName(target_, ++draftCount);
        file_ = retried([&] {
            return ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                          mode);
        });
        if (file_ < 0 && errno == EEXIST) continue;
        if (file_ < 0) break;
        // Where the file system has no locks the draft is written all the same; a sweep then leaves it.
        const int locked = lockWithoutWaiting(file_);
        if (locked != EWOULDBLOCK && sameFile(file_, AT_FDCWD, path_.c_str())) return;
        ::close(file_);
        file_ = -1;
    }
    path_.clear();
}

Draft::~Draft() {
    if (file_ < 0) return;
    const int error = errno;
    ::unlink(path_.c_str());
    ::close(file_);
    errno = error;
}

bool Draft::write(std::string_view bytes) {
    if (file_ < 0) return false;
    while (!bytes.empty()) {
        // A disk that stays busy must not hold the game up for ever: it is tried again a few times, as every
        // other call of a write is.
        const ssize_t written = retried([&] { return ::write(file_, bytes.data(), bytes.size()); });
        if (written < 0) return false;
        if (written == 0) {
            errno = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool Draft::sync() {
    return file_ >= 0 && retried([&] { return ::fsync(file_); }) == 0;
}

void Draft::placed(const std::filesystem::path& name) {
    ::close(std::exchange(file_, -1));
    syncFolderOf(name);
}

bool Draft::place() {
    if (!sync()) return false;
    if (const int error = replaceable(target_)) {
        errno = error;
        return false;
    }
    if (retried([&] { return ::rename(path_.c_str(), target_.c_str()); }) != 0) return false;
    placed(target_);
    return true;
}

bool Draft::placeAsNew(const std::filesystem::path& name) {
    if (!sync() || !renameWithoutReplacing(path_, name)) return false;
    placed(name);
    return true;
}

bool writeKeptFile(const std::filesystem::path& target, std::string_view bytes) {
    Draft draft{target};
    return draft.write(bytes) && draft.place();
}

bool removeKeptFile(const std::filesystem::path& path) {
    const int error = replaceable(path);
    if (error) return false;
    return ::unlink(path.c_str()) == 0 || errno == ENOENT;
}

bool moveKeptFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (const int error = replaceable(from)) {
        errno = error;
        return false;
    }
    if (!renameWithoutReplacing(from, to)) return false;
    syncFolderOf(to);
    return true;
}

bool isKeptFile(const std::filesystem::path& path) {
    struct stat status {};
    return retried([&] { return ::lstat(path.c_str(), &status); }) == 0 && S_ISREG(status.st_mode);
}

std::vector<std::filesystem::path> removeAbandonedDrafts(const std::filesystem::path& folder,
                                                         std::span<const char* const> targets,
                                                         DraftSweep sweep) {
    std::vector<std::filesystem::path> removed;
    // Another copy of the game that holds the folder may be writing its older drafts, which have no lock,
    // there now. It tidies up at its own launch.
    std::optional<FolderLock> lock;
    if (sweep == DraftSweep::whileFolderHeld) {
        lock.emplace(folder);
        if (!lock->heldByThisProcess()) return removed;
    }
    const std::vector<WholeName> written(targets.begin(), targets.end());
    const auto writtenHere = [&](std::string_view target) {
        return std::ranges::any_of(written, [&](const WholeName& files) { return files.matches(target); });
    };
    const int listed = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listed < 0) return removed;
    DIR* const entries = ::fdopendir(listed);
    if (!entries) {
        ::close(listed);
        return removed;
    }
    while (const dirent* entry = ::readdir(entries)) {
        const auto draft = draftNameOf(entry->d_name);
        if (!draft || isOwn(*draft) || !writtenHere(draft->target)) continue;
        if (removeIfAbandoned(::dirfd(entries), entry->d_name)) removed.push_back(folder / entry->d_name);
    }
    ::closedir(entries);
    return removed;
}

std::string draftPathFor(const std::filesystem::path& target) {
    return fmt::format("{}.{}-{}{}", target.string(), ::getpid(), ++draftCount, kOldDraftEnd);
}

}  // namespace engine
