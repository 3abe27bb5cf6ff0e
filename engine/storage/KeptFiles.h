// The one way in which the game and its hosts open, read, write and sweep the files that they keep: the
// store, the pictures, the album's copies, the downloads and the window's note. Nothing here waits for a
// writer or follows a link, and what lies under one of the game's names and is not a regular file (a pipe,
// a socket, a device, a folder, a link) is never read as content, written through, removed or moved: it may
// be anyone's.
#pragma once

#include <sys/types.h>

#include <cerrno>
#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The error of a reading that found something at the name that is no regular file.
inline constexpr int kNotARegularFile = EMEDIUMTYPE;

/// A file read whole, or the errno that says why it was not.
struct FileContent {
    std::string bytes;
    /// 0; ENOENT when nothing lies at the name, and only then; EFBIG when it holds more than asked for, which
    /// is then never read; kNotARegularFile; or any other error, once EINTR and EAGAIN were tried again.
    int error = 0;
};

/// Reads a kept file whole, without waiting and without following a link.
FileContent readKeptFile(const std::filesystem::path& path, std::size_t largest);
/// Reads a file of the package, which may be a link to the art, whole and without waiting.
FileContent readPackageFile(const std::filesystem::path& path);

/// Takes an open file's lock, or gives the errno of the failure: EWOULDBLOCK when another holds it.
int lockWithoutWaiting(int file);

/// What a reading's or a draft's error means, for the log.
std::string describeError(int error);

/// A new file beside its target, under a name that says that it is the game's draft of that file, locked for
/// as long as it is written, so that a sweep can tell it from one whose writer is gone. It only takes the
/// target's name once it is on the disk, and then its folder is synced too, so that after a power cut the
/// name holds the old bytes or the new. A draft that is not put in place is removed.
class Draft {
public:
    /// Failures leave it closed, with errno set.
    explicit Draft(std::filesystem::path target, mode_t mode = 0644);
    ~Draft();
    Draft(const Draft&) = delete;
    Draft& operator=(const Draft&) = delete;

    bool isOpen() const { return file_ >= 0; }
    /// For writing by other means, such as sendfile.
    int descriptor() const { return file_; }
    const std::filesystem::path& path() const { return path_; }

    /// Writes the bytes after those written so far. False, with errno set, when they were not all written.
    bool write(std::string_view bytes);
    /// Takes the target's place, replacing a regular file but nothing else that lies there. False, with errno
    /// set, when it did not; then the target is as it was.
    bool place();
    /// Takes a new name in the same folder, never replacing anything: false, with errno EEXIST, when the name
    /// is taken, and the draft may try another.
    bool placeAsNew(const std::filesystem::path& name);

private:
    bool sync();
    void placed(const std::filesystem::path& name);

    std::filesystem::path target_;
    std::filesystem::path path_;
    int file_ = -1;
};

/// Writes a whole file through a draft. False, with errno set, when the target is as it was.
bool writeKeptFile(const std::filesystem::path& target, std::string_view bytes);

/// Removes a regular file, but nothing else that lies at its name. True when no file is left there.
bool removeKeptFile(const std::filesystem::path& path);
/// Gives a regular file a new name in the same folder, never replacing anything that lies there, and never
/// moving what is no regular file. False, with errno set, when it stays where it was.
bool moveKeptFile(const std::filesystem::path& from, const std::filesystem::path& to);
/// Whether a regular file lies at the name itself, not at the end of a link, as the game keeps its files.
bool isKeptFile(const std::filesystem::path& path);

/// Who decides that a draft's writer is gone.
enum class DraftSweep {
    /// In a folder that a FolderLock guards: only while this process holds the folder, and each draft's lock.
    whileFolderHeld,
    /// In a folder that many copies may write, such as the album: each draft's lock alone.
    byEachDraftsLock,
};

/// Removes the drafts that writers which are gone left in the folder itself: regular files named as the
/// game's drafts of files whose names match one of the patterns (extended regular expressions, of the whole
/// name), whose lock it can take. The names of older drafts count too: "<target>.<pid>-<n>.part" and, for
/// the target ".picture", ".picture.<pid>.part"; those of this process that may still be on their way stay.
/// Gives what it removed.
std::vector<std::filesystem::path> removeAbandonedDrafts(const std::filesystem::path& folder,
                                                         std::span<const char* const> targets,
                                                         DraftSweep sweep);

/// The older kind of a draft's name, "<target>.<pid>-<n>.part", for writers not yet on Draft.
std::string draftPathFor(const std::filesystem::path& target);

}  // namespace engine
