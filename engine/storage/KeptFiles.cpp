/*
 * Every kept file is reached by its name within an open folder, and every failure comes back as an
 * errno value or one of the game's own codes. Copies of a Folder share one descriptor, while each
 * copy has its own path and its own permission to change things. What changes a folder asks
 * mayBeChanged first; a write leaves that to the Draft that it goes through, which replaces the
 * target only once its bytes are synced. Kept files and package files are read by the same loop,
 * with different calls and a different rule for links.
 */
#include "engine/storage/KeptFiles.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>
#include <utility>

#include "engine/storage/OpenFiles.h"

namespace engine {
namespace {

using namespace files;

// Any failure returns the error without the bytes read so far, so a caller never takes part of a
// file for the whole.
FileContent readWhole(const SystemCalls& calls, int folder, const char* name, std::size_t largest,
                      int followingLinks) {
    // Without O_NONBLOCK, opening a FIFO that has no writer would wait. The kind of file is
    // checked afterwards on the descriptor, so the name cannot come to mean something else between
    // check and read.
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
    // The spare byte lets the end be found without growing the buffer: a file of 10 bytes gets 11,
    // the first read may bring 10, and the next asks for 1 and gets 0. It also keeps the buffer of
    // an empty file from having no room at all.
    content.bytes.resize(std::min(static_cast<std::size_t>(size) + 1, most));
    std::size_t done = 0;
    for (;;) {
        // A read into no room would return 0 and pass for the end of the file. A full buffer is
        // therefore doubled, 11 to 22 and so on, until it holds one byte more than the limit.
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

// The game's own codes travel in the same int as errno values, so they are picked out before
// strerror is asked.
std::string describeError(int error) {
    switch (error) {
        case kNotARegularFile: return "it is not a regular file";
        case kReadShort: return "it ended before its size";
        case kNotHeld: return "this copy of the game does not hold its folder";
        default: return std::strerror(error);
    }
}

// Runs when the last Folder that shares the descriptor goes; a Draft keeps a Folder of its own, so
// its folder stays open until it is done.
Folder::Open::~Open() {
    if (descriptor >= 0) systemCalls().close(descriptor);
}

// Takes over the descriptor. A negative one stands for a call that has just failed, so errno must
// still be that call's when this is reached.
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

// Only the copy returned loses the right to change things; it still reads through the same
// descriptor.
Folder Folder::readOnly() const {
    Folder folder = *this;
    folder.mayChange_ = false;
    return folder;
}

// An inode number is unique only within its file system, so the device must match too. No value
// means that it cannot be told, which is not the same as false: DataFolder::folderOf then hands
// out a folder that refuses changes.
std::optional<bool> Folder::sameAs(const Folder& other) const {
    struct stat mine {
    }, theirs{};
    if (!open_ || !other.open_ || statusOf(descriptor(), mine) != 0 ||
        statusOf(other.descriptor(), theirs) != 0)
        return std::nullopt;
    return mine.st_dev == theirs.st_dev && mine.st_ino == theirs.st_ino;
}

// Unlike open, this refuses a link at the name instead of following it.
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
        // Permission is asked only once something must be made, so a folder that is there already
        // opens from a read-only one too.
        if (const Outcome allowed = mayBeChanged(); !allowed) {
            within.openError_ = allowed.error;
            return within;
        }
        // Another process may have made the folder since the first try. That is no failure, and
        // the second open decides whether what lies there is a folder.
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

// Makes the missing parents first, by calling itself: for "a/b/c" where only "a" exists, it goes
// up to "a", makes "b" in it and then "c" in that. It stops at the first folder that opens, or at
// an error other than ENOENT.
Folder Folder::make(const std::filesystem::path& path) {
    Folder folder = open(path);
    if (folder.isOpen() || folder.openError() != ENOENT) return folder;
    const std::filesystem::path normal = path.lexically_normal();
    std::filesystem::path within = normal.parent_path(), leaf = normal.filename();
    // "a/b/" has an empty last part and the parent "a/b", so the leaf "b" and its parent "a" are
    // taken from that.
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

// A folder that never opened answers with the reason for that, before the question of holding it
// arises. Error 0 is success.
Outcome Folder::mayBeChanged() const {
    if (!open_) return Outcome::failedWith(openError_ ? openError_ : EBADF);
    return Outcome::failedWith(mayChange_ ? 0 : kNotHeld);
}

// The callers here ignore a failure, since by then the change itself has been made.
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

// Doubt counts as something being there: only ENOENT from an open folder gives false. In holdsFile
// doubt counts the other way.
bool Folder::holdsAnything(std::string_view name) const {
    struct stat status {};
    return !open_ || statusAt(descriptor(), std::string{name}.c_str(), status) == 0 || errno != ENOENT;
}

// When a step fails, the Draft removes its half-written file as it goes out of scope, and the
// target keeps its old bytes.
Outcome Folder::write(std::string_view name, std::string_view bytes) const {
    Draft draft{*this, std::string{name}};
    if (!draft.isOpen()) return Outcome::failedWith(draft.error());
    if (const Outcome written = draft.write(bytes); !written) return written;
    return draft.place();
}

// unlinkat would take away a link or a FIFO as readily as a file, so whyNotReplaceable is asked
// first. A file that is already gone counts as removed.
Outcome Folder::remove(std::string_view name) const {
    if (const Outcome allowed = mayBeChanged(); !allowed) return allowed;
    const std::string file{name};
    if (const int error = whyNotReplaceable(descriptor(), file.c_str())) return Outcome::failedWith(error);
    if (retried([&] { return systemCalls().unlinkat(descriptor(), file.c_str(), 0); }) != 0 &&
        errno != ENOENT)
        return Outcome::failedWith(errno);
    return {};
}

// Unlike remove, this fails where the source is missing, and it never replaces a file at the
// target.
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

// The lock stays with the open descriptor, so some copy of this Folder must live for as long as
// the hold is wanted.
int Folder::lock() const {
    return open_ ? lockWithoutWaiting(descriptor()) : openError_;
}

// Names in keep are compared exactly, not as patterns. A file that could not be removed is merely
// left out of the result, and an empty result may also mean that the folder may not be changed.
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

FileContent readPackageFile(const std::filesystem::path& path) {
    // The package is the art, not a file that the game keeps: what cannot be read of it is reported as
    // missing, and the table of calls is left to the kept files.
    return readWhole(realSystemCalls(), AT_FDCWD, path.c_str(), std::numeric_limits<std::size_t>::max() - 1,
                     0);
}

}  // namespace engine
