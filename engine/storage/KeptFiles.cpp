#include "engine/storage/KeptFiles.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <regex.h>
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

#include "engine/storage/SystemCalls.h"

namespace engine {
namespace {

std::atomic<unsigned> draftCount = 0;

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
int aboveStandardStreams(const SystemCalls& calls, int file) {
    if (file < 0 || file > STDERR_FILENO) return file;
    const int moved = retried([&] { return calls.duplicate(file, STDERR_FILENO + 1); });
    const int error = errno;
    calls.close(file);
    errno = error;
    return moved;
}

int aboveStandardStreams(int file) {
    return aboveStandardStreams(systemCalls(), file);
}

int openWithoutWaiting(int folder, const char* name, int flags, mode_t mode = 0) {
    constexpr int kKept = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    const int file = retried([&] { return systemCalls().openat(folder, name, flags | kKept, mode); });
    const int moved = aboveStandardStreams(file);
    // A file that this open made, and that cannot be kept off the streams, is nobody's: it goes again.
    if (file >= 0 && moved < 0 && (flags & O_CREAT) && (flags & O_EXCL)) {
        const int error = errno;
        (void)retried([&] { return systemCalls().unlinkat(folder, name, 0); });
        errno = error;
    }
    return moved;
}

int statusAt(int folder, const char* name, struct stat& status) {
    return retried([&] { return systemCalls().fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW); });
}

int statusOf(int file, struct stat& status) {
    return retried([&] { return systemCalls().fstat(file, &status); });
}

enum class Sameness { same, other, unknown };

Sameness sameFile(int file, int folder, const char* name) {
    struct stat opened {
    }, named{};
    if (statusOf(file, opened) != 0) return Sameness::unknown;
    if (statusAt(folder, name, named) != 0) return errno == ENOENT ? Sameness::other : Sameness::unknown;
    return opened.st_dev == named.st_dev && opened.st_ino == named.st_ino ? Sameness::same : Sameness::other;
}

/// 0 when nothing or a regular file lies at the name, or the error that says why it must stay.
int whyNotReplaceable(int folder, const char* name) {
    struct stat status {};
    if (statusAt(folder, name, status) != 0) return errno == ENOENT ? 0 : errno;
    return S_ISREG(status.st_mode) ? 0 : kNotARegularFile;
}

/// Gives a file a new name in the same folder, never replacing anything: EEXIST when the name is taken.
Outcome renameWithoutReplacing(int folder, const char* from, const char* to) {
    if (retried([&] { return systemCalls().renameat2(folder, from, folder, to, RENAME_NOREPLACE); }) == 0)
        return {};
    // Not every file system can rename without replacing; a new link never replaces either.
    if (errno != EINVAL && errno != ENOSYS) return Outcome::failedWith(errno);
    if (retried([&] { return systemCalls().linkat(folder, from, folder, to, 0); }) != 0)
        return Outcome::failedWith(errno);
    (void)retried([&] { return systemCalls().unlinkat(folder, from, 0); });
    return {};
}

/// Takes an open file's lock without waiting: 0, EWOULDBLOCK when another holds it, or why it failed. Only
/// a signal is tried again: EAGAIN is EWOULDBLOCK, the answer that another holds it.
int lockWithoutWaiting(int file) {
    int locked = systemCalls().flock(file, LOCK_EX | LOCK_NB);
    for (int attempt = 1; locked != 0 && errno == EINTR && attempt < kAttempts; ++attempt)
        locked = systemCalls().flock(file, LOCK_EX | LOCK_NB);
    return locked == 0 ? 0 : errno;
}

constexpr std::string_view kDraftMark = ".salon-";
constexpr std::string_view kDraftEnd = ".draft";
constexpr std::string_view kOldDraftEnd = ".part";

std::string draftName(std::string_view target, unsigned number) {
    return fmt::format(".{}{}{}-{}{}", target, kDraftMark, ::getpid(), number, kDraftEnd);
}

/// Digits alone: no sign, so that a negative id is nobody's.
template <class Number>
bool readNumber(std::string_view text, Number& number) {
    if (text.empty() || text.front() < '0' || text.front() > '9') return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc{} && end == text.data() + text.size();
}

/// "<writer>-<number>"
bool readWriter(std::string_view text) {
    const auto dash = text.find('-');
    unsigned long writer = 0, number = 0;
    return dash != text.npos && readNumber(text.substr(0, dash), writer) &&
           readNumber(text.substr(dash + 1), number);
}

/// Of which file a name is the game's draft, if it is one.
std::optional<std::string_view> draftTargetOf(std::string_view name) {
    if (name.starts_with('.') && name.ends_with(kDraftEnd)) {
        name.remove_prefix(1);
        name.remove_suffix(kDraftEnd.size());
        const auto mark = name.rfind(kDraftMark);
        if (mark == name.npos || mark == 0 || !readWriter(name.substr(mark + kDraftMark.size())))
            return std::nullopt;
        return name.substr(0, mark);
    }
    if (!name.ends_with(kOldDraftEnd)) return std::nullopt;
    name.remove_suffix(kOldDraftEnd.size());
    const auto dot = name.rfind('.');
    if (dot == name.npos || dot == 0) return std::nullopt;
    const std::string_view target = name.substr(0, dot), writer = name.substr(dot + 1);
    unsigned long pid = 0;
    // The album's drafts had no number at first.
    if (readWriter(writer) || (target == ".picture" && readNumber(writer, pid))) return target;
    return std::nullopt;
}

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
std::vector<std::string> namesIn(int folder) {
    std::vector<std::string> names;
    const Descriptor listed{openWithoutWaiting(folder, ".", O_RDONLY | O_DIRECTORY)};
    if (listed.get() < 0) return names;
    alignas(8) char entries[16384];
    // A listing ends when the system says so, and a disk that never does is left after far more names than
    // any folder of the game holds.
    constexpr int kMostParts = 4096;
    for (int part = 0; part < kMostParts; ++part) {
        const ssize_t got =
            retried([&] { return systemCalls().listing(listed.get(), entries, sizeof entries); });
        if (got <= 0) break;
        for (ssize_t at = 0; at < got;) {
            dirent64 entry{};
            std::memcpy(&entry, entries + at, std::min(sizeof entry, static_cast<std::size_t>(got - at)));
            const char* name = entries + at + offsetof(dirent64, d_name);
            if (std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0) names.emplace_back(name);
            at += entry.d_reclen ? entry.d_reclen : got;
        }
    }
    return names;
}

/// Takes a regular file away unless another holds its lock, as the writer of a draft does.
bool removeIfUnlocked(int folder, const char* name) {
    const Descriptor file{openWithoutWaiting(folder, name, O_RDONLY)};
    if (file.get() < 0) return false;
    struct stat status {};
    return statusOf(file.get(), status) == 0 && S_ISREG(status.st_mode) &&
           lockWithoutWaiting(file.get()) == 0 && sameFile(file.get(), folder, name) == Sameness::same &&
           retried([&] { return systemCalls().unlinkat(folder, name, 0); }) == 0;
}

FileContent readWhole(const SystemCalls& calls, int folder, const char* name, std::size_t largest,
                      int followingLinks) {
    const Descriptor file{aboveStandardStreams(calls, retried([&] {
                                                   return calls.openat(folder, name,
                                                                       O_RDONLY | O_NONBLOCK | O_NOCTTY |
                                                                           O_CLOEXEC | followingLinks,
                                                                       0);
                                               })),
                          calls};
    // A link, and a socket, which cannot be opened at all.
    if (file.get() < 0) return {.error = errno == ELOOP || errno == ENXIO ? kNotARegularFile : errno};
    FileContent content;
    struct stat status {};
    if (retried([&] { return calls.fstat(file.get(), &status); }) != 0) return {.error = errno};
    if (!S_ISREG(status.st_mode)) return {.error = kNotARegularFile};
    const auto size = static_cast<std::uintmax_t>(status.st_size);
    if (size > largest) return {.error = EFBIG};
    // It may have grown since it was measured: all that it holds up to the limit is read, and one byte more
    // shows that it holds too much.
    const std::size_t most = std::min(largest, std::numeric_limits<std::size_t>::max() - 1) + 1;
    content.bytes.resize(std::min(static_cast<std::size_t>(size) + 1, most));
    std::size_t done = 0;
    for (;;) {
        if (done == content.bytes.size()) {
            if (done == most) break;
            content.bytes.resize(std::min(done * 2, most));
        }
        const ssize_t got = retried(
            [&] { return calls.read(file.get(), content.bytes.data() + done, content.bytes.size() - done); });
        if (got < 0) return {.error = errno};
        if (got == 0) break;
        done += static_cast<std::size_t>(got);
    }
    // The store is only ever replaced, never cut: a file that ends before its size could not be read whole
    // now.
    if (done < size) return {.error = kReadShort};
    if (done > largest) return {.error = EFBIG};
    content.bytes.resize(done);
    return content;
}

}  // namespace

std::string describeError(int error) {
    switch (error) {
        case kNotARegularFile: return "it is not a regular file";
        case kReadShort: return "it ended before its size";
        case kNotHeld: return "this copy of the game does not hold its folder";
        default: return std::strerror(error);
    }
}

Folder::Open::~Open() {
    if (descriptor >= 0) systemCalls().close(descriptor);
}

Folder Folder::adopt(int descriptor, std::filesystem::path path, bool mayChange) {
    Folder folder;
    if (descriptor < 0) folder.openError_ = errno;
    folder.path_ = std::move(path);
    if (descriptor < 0) return folder;
    folder.open_ = std::make_shared<const Open>(descriptor);
    folder.mayChange_ = mayChange;
    folder.openError_ = 0;
    return folder;
}

Folder Folder::named(std::filesystem::path path) const {
    Folder folder = *this;
    folder.path_ = std::move(path);
    return folder;
}

Folder Folder::readOnly() const {
    Folder folder = *this;
    folder.mayChange_ = false;
    return folder;
}

std::optional<bool> Folder::sameAs(const Folder& other) const {
    struct stat mine {
    }, theirs{};
    if (!open_ || !other.open_ || statusOf(descriptor(), mine) != 0 ||
        statusOf(other.descriptor(), theirs) != 0)
        return std::nullopt;
    return mine.st_dev == theirs.st_dev && mine.st_ino == theirs.st_ino;
}

Folder Folder::openWithin(std::string_view name, bool makingIt) const {
    const std::string leaf{name};
    Folder within;
    within.path_ = path_ / leaf;
    if (!open_) {
        within.openError_ = openError_;
        return within;
    }
    const auto openIt = [&] {
        return aboveStandardStreams(retried([&] {
            return systemCalls().openat(descriptor(), leaf.c_str(),
                                        O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC, 0);
        }));
    };
    int opened = openIt();
    if (opened < 0 && errno == ENOENT && makingIt) {
        if (const Outcome allowed = mayBeChanged(); !allowed) {
            within.openError_ = allowed.error;
            return within;
        }
        if (retried([&] { return systemCalls().mkdirat(descriptor(), leaf.c_str(), 0755); }) != 0 &&
            errno != EEXIST) {
            within.openError_ = errno;
            return within;
        }
        // The new folder only lasts through a power cut once the folder that names it is on the disk too.
        (void)syncItself();
        opened = openIt();
    }
    if (opened < 0) within.openError_ = errno;
    return opened < 0 ? within : adopt(opened, within.path_, true);
}

Folder Folder::open(const std::filesystem::path& path) {
    const int descriptor = aboveStandardStreams(retried(
        [&] { return systemCalls().openat(AT_FDCWD, path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0); }));
    return adopt(descriptor, path, true);
}

Folder Folder::make(const std::filesystem::path& path) {
    Folder folder = open(path);
    if (folder.isOpen() || folder.openError() != ENOENT) return folder;
    const std::filesystem::path normal = path.lexically_normal();
    std::filesystem::path within = normal.parent_path(), leaf = normal.filename();
    if (leaf.empty()) {
        leaf = within.filename();
        within = within.parent_path();
    }
    // The new folder only lasts through a power cut once the folder that names it is on the disk too.
    const Folder parent = within.empty() || within == normal ? open(".") : make(within);
    if (!parent.isOpen()) return parent;
    if (retried([&] { return systemCalls().mkdirat(parent.descriptor(), leaf.c_str(), 0755); }) != 0 &&
        errno != EEXIST)
        return adopt(-1, path, false);
    (void)parent.syncItself();
    const int descriptor = aboveStandardStreams(retried([&] {
        return systemCalls().openat(parent.descriptor(), leaf.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    }));
    return adopt(descriptor, path, true);
}

Outcome Folder::mayBeChanged() const {
    if (!open_) return Outcome::failedWith(openError_ ? openError_ : EBADF);
    return Outcome::failedWith(mayChange_ ? 0 : kNotHeld);
}

Outcome Folder::syncItself() const {
    if (retried([&] { return systemCalls().fsync(descriptor()); }) != 0) return Outcome::failedWith(errno);
    return {};
}

FileContent Folder::read(std::string_view name, std::size_t largest) const {
    if (!open_) return {.error = openError_};
    return readWhole(systemCalls(), descriptor(), std::string{name}.c_str(), largest, O_NOFOLLOW);
}

bool Folder::holdsFile(std::string_view name) const {
    struct stat status {};
    return open_ && statusAt(descriptor(), std::string{name}.c_str(), status) == 0 && S_ISREG(status.st_mode);
}

bool Folder::holdsAnything(std::string_view name) const {
    struct stat status {};
    return !open_ || statusAt(descriptor(), std::string{name}.c_str(), status) == 0 || errno != ENOENT;
}

Outcome Folder::write(std::string_view name, std::string_view bytes) const {
    Draft draft{*this, std::string{name}};
    if (!draft.isOpen()) return Outcome::failedWith(draft.error());
    if (const Outcome written = draft.write(bytes); !written) return written;
    return draft.place();
}

Outcome Folder::remove(std::string_view name) const {
    if (const Outcome allowed = mayBeChanged(); !allowed) return allowed;
    const std::string file{name};
    if (const int error = whyNotReplaceable(descriptor(), file.c_str())) return Outcome::failedWith(error);
    if (retried([&] { return systemCalls().unlinkat(descriptor(), file.c_str(), 0); }) != 0 &&
        errno != ENOENT)
        return Outcome::failedWith(errno);
    return {};
}

Outcome Folder::move(std::string_view from, std::string_view to) const {
    if (const Outcome allowed = mayBeChanged(); !allowed) return allowed;
    const std::string source{from}, target{to};
    struct stat status {};
    if (statusAt(descriptor(), source.c_str(), status) != 0) return Outcome::failedWith(errno);
    if (!S_ISREG(status.st_mode)) return Outcome::failedWith(kNotARegularFile);
    if (const Outcome renamed = renameWithoutReplacing(descriptor(), source.c_str(), target.c_str());
        !renamed)
        return renamed;
    (void)syncItself();
    return {};
}

int Folder::lock() const {
    return open_ ? lockWithoutWaiting(descriptor()) : openError_;
}

std::vector<std::string> Folder::removeAbandonedDrafts(std::span<const char* const> targets) const {
    std::vector<std::string> removed;
    if (!mayBeChanged()) return removed;
    const std::vector<NamePattern> written(targets.begin(), targets.end());
    const auto writtenHere = [&](std::string_view target) {
        return std::ranges::any_of(written, [&](const NamePattern& files) { return files.matches(target); });
    };
    for (const std::string& name : namesIn(descriptor())) {
        const auto target = draftTargetOf(name);
        if (!target || !writtenHere(*target)) continue;
        if (removeIfUnlocked(descriptor(), name.c_str())) removed.push_back(name);
    }
    return removed;
}

std::vector<std::string> Folder::removeFilesNamed(const char* pattern,
                                                  std::span<const std::string> keep) const {
    std::vector<std::string> removed;
    if (!mayBeChanged()) return removed;
    const NamePattern files{pattern};
    for (const std::string& name : namesIn(descriptor())) {
        if (!files.matches(name) || std::ranges::find(keep, name) != keep.end()) continue;
        if (remove(name)) removed.push_back(name);
    }
    return removed;
}

Draft::Draft(Folder folder, std::string target, mode_t mode)
    : folder_(std::move(folder)), target_(std::move(target)) {
    if (const Outcome allowed = folder_.mayBeChanged(); !allowed) {
        error_ = allowed.error;
        return;
    }
    const int within = folder_.descriptor();
    // A name that is taken, or one that another copy's sweep takes away between its making and its locking,
    // is given up for the next.
    for (int attempt = 0; attempt < 100; ++attempt) {
        name_ = draftName(target_, ++draftCount);
        file_ = openWithoutWaiting(within, name_.c_str(), O_WRONLY | O_CREAT | O_EXCL, mode);
        if (file_ < 0 && errno == EEXIST) continue;
        if (file_ < 0) break;
        // Where the file system has no locks the draft is written all the same; a sweep then leaves it.
        const int locked = lockWithoutWaiting(file_);
        const Sameness same = sameFile(file_, within, name_.c_str());
        if (locked != EWOULDBLOCK && same == Sameness::same) return;
        const int error = errno;
        // Nobody else makes a file of this name: one that is, or cannot be told from, this draft is this
        // draft, and goes at once, whatever its lock said.
        if (same != Sameness::other)
            (void)retried([&] { return systemCalls().unlinkat(within, name_.c_str(), 0); });
        systemCalls().close(std::exchange(file_, -1));
        if (same == Sameness::unknown) {
            errno = error;
            break;
        }
    }
    error_ = errno ? errno : EEXIST;
    name_.clear();
}

Draft::~Draft() {
    if (file_ < 0) return;
    const int error = errno;
    (void)retried([&] { return systemCalls().unlinkat(folder_.descriptor(), name_.c_str(), 0); });
    systemCalls().close(file_);
    errno = error;
}

Outcome Draft::write(std::string_view bytes) {
    if (file_ < 0) return Outcome::failedWith(error_ ? error_ : EBADF);
    while (!bytes.empty()) {
        // A disk that stays busy must not hold the game up for ever: it is tried again a few times, as every
        // other call is.
        const ssize_t written =
            retried([&] { return systemCalls().write(file_, bytes.data(), bytes.size()); });
        if (written < 0) return Outcome::failedWith(errno);
        if (written == 0) return Outcome::failedWith(EIO);
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

Outcome Draft::sync() {
    if (file_ < 0) return Outcome::failedWith(error_ ? error_ : EBADF);
    if (retried([&] { return systemCalls().fsync(file_); }) != 0) return Outcome::failedWith(errno);
    return {};
}

void Draft::closeAndSyncFolder() {
    systemCalls().close(std::exchange(file_, -1));
    // A rename only lasts through a power cut once its folder is on the disk too.
    (void)folder_.syncItself();
}

Outcome Draft::place() {
    if (const Outcome synced = sync(); !synced) return synced;
    const int folder = folder_.descriptor();
    if (const int error = whyNotReplaceable(folder, target_.c_str())) return Outcome::failedWith(error);
    if (retried([&] { return systemCalls().renameat2(folder, name_.c_str(), folder, target_.c_str(), 0); }) !=
        0)
        return Outcome::failedWith(errno);
    closeAndSyncFolder();
    return {};
}

Outcome Draft::placeAsNew(std::string_view name) {
    if (const Outcome synced = sync(); !synced) return synced;
    const std::string to{name};
    if (const Outcome renamed = renameWithoutReplacing(folder_.descriptor(), name_.c_str(), to.c_str());
        !renamed)
        return renamed;
    closeAndSyncFolder();
    return {};
}

FileContent readPackageFile(const std::filesystem::path& path) {
    // The package is the art, not a file that the game keeps: what cannot be read of it is reported as
    // missing, and the table of calls is left to the kept files.
    return readWhole(realSystemCalls(), AT_FDCWD, path.c_str(), std::numeric_limits<std::size_t>::max() - 1,
                     0);
}

}  // namespace engine
