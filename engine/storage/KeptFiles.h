// The one way in which the game and its hosts open, read, write and sweep the files that they keep: the
// store, the pictures, the album's copies, the downloads and the window's note. Each call is made relative
// to an open folder, so that a folder renamed, or replaced by a link, while the game runs is never written
// by its old name. Nothing here waits for a writer or follows a link, and what lies under one of the game's
// names and is not a regular file (a pipe, a socket, a device, a folder, a link) is never read as content,
// written through, removed or moved: it may be anyone's. No kept file takes descriptor 0, 1 or 2, where a
// log line would land in it.
#pragma once

#include <sys/types.h>

#include <cerrno>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The part's own errors are negative, apart from every errno, so that an error of the system, such as the
// ENOLCK of a file system without locks, reads as itself.

/// The error of a reading that found something at the name that is no regular file.
inline constexpr int kNotARegularFile = -1;
/// The error of a reading that came to the end of a file before its size: it cannot be read now, which is
/// no damage.
inline constexpr int kReadShort = -2;
/// The error of a change refused in a folder that this copy of the game does not hold.
inline constexpr int kNotHeld = -3;

/// What a change to a kept file came to: done, or the errno that says why not.
struct [[nodiscard]] Outcome {
    int error = 0;

    explicit operator bool() const { return error == 0; }
    static Outcome failedWith(int error) { return {error}; }
};

/// A file read whole, or the errno that says why it was not.
struct FileContent {
    std::string bytes;
    /// 0; ENOENT when nothing lies at the name, and only then; EFBIG when it holds more than asked for, which
    /// is then never read; kNotARegularFile; kReadShort; or any other error, once EINTR and EAGAIN were
    /// tried again.
    int error = 0;
};

/// What an error means, for the log.
std::string describeError(int error);

/// An open folder, shared by every copy of it and by the drafts that are written in it. A folder that may
/// not be changed refuses every write, placing, move, removal and sweep with kNotHeld, in this one place.
class Folder {
public:
    /// No folder: every call fails.
    Folder() = default;
    /// Opens the folder at the path, following the links on the way there, as a user's folder may.
    static Folder open(const std::filesystem::path& path);
    /// Opens the folder, first making it and the folders that it lies in, each synced into its own folder.
    static Folder make(const std::filesystem::path& path);
    /// Takes an open descriptor of a folder as its own.
    static Folder adopt(int descriptor, std::filesystem::path path, bool mayChange);
    /// Opens a folder that lies in this one, without following a link; where it is not there yet, and it is
    /// to be made and this one may change, makes it first, synced into this one.
    Folder openWithin(std::string_view name, bool makingIt = false) const;
    /// The same open folder under another name, for the log.
    Folder named(std::filesystem::path path) const;
    /// The same open folder, which refuses every change.
    Folder readOnly() const;
    /// Whether the two are one folder on the disk, by device and number; nothing when either cannot say.
    std::optional<bool> sameAs(const Folder& other) const;

    bool isOpen() const { return open_ != nullptr; }
    /// Why it could not be opened, when it could not.
    int openError() const { return openError_; }
    /// The name that it was opened by, for the log and for a host that is handed a file: the folder itself
    /// may have another by now.
    const std::filesystem::path& path() const { return path_; }
    bool mayChange() const { return open_ && mayChange_; }
    int descriptor() const { return open_ ? open_->descriptor : -1; }

    /// Reads a file whole, without waiting and without following a link.
    FileContent read(std::string_view name, std::size_t largest) const;
    /// Whether a regular file lies at the name itself.
    bool holdsFile(std::string_view name) const;
    /// Whether anything at all lies at the name, or may: a name that cannot be looked at counts as taken.
    bool holdsAnything(std::string_view name) const;

    /// Writes a whole file through a draft. When it fails, the file is as it was.
    Outcome write(std::string_view name, std::string_view bytes) const;
    /// Removes a regular file, but nothing else that lies at its name. Done when no file is left there.
    Outcome remove(std::string_view name) const;
    /// Gives a regular file a new name in the same folder, never replacing anything that lies there, and
    /// never moving what is no regular file.
    Outcome move(std::string_view from, std::string_view to) const;

    /// Removes the drafts that writers which are gone left here: regular files named as the game's drafts of
    /// files whose names match one of the patterns (extended regular expressions, of the whole name), whose
    /// lock it can take. The older names of drafts count too: "<target>.<pid>-<n>.part" and, for the target
    /// ".picture", ".picture.<pid>.part". Gives the names that it removed.
    std::vector<std::string> removeAbandonedDrafts(std::span<const char* const> targets) const;
    /// Removes the regular files whose names match the pattern, but for those named in `keep`.
    std::vector<std::string> removeFilesNamed(const char* pattern, std::span<const std::string> keep) const;

    /// Takes the folder's lock without waiting: 0, EWOULDBLOCK when another holds it, or why it failed.
    int lock() const;

private:
    friend class Draft;
    struct Open {
        explicit Open(int file) : descriptor(file) {}
        ~Open();
        Open(const Open&) = delete;
        Open& operator=(const Open&) = delete;

        int descriptor;
    };

    /// Done, or kNotHeld for a folder that may not be changed: the one door to every change.
    Outcome mayBeChanged() const;
    Outcome syncItself() const;

    std::shared_ptr<const Open> open_;
    bool mayChange_ = false;
    std::filesystem::path path_;
    int openError_ = EBADF;
};

/// A new file beside its target, under a name that says that it is the game's draft of that file, locked for
/// as long as it is written, so that a sweep can tell it from one whose writer is gone. It only takes the
/// target's name once it is on the disk, and then its folder is synced too, so that after a power cut the
/// name holds the old bytes or the new. A draft that is not put in place is removed.
class Draft {
public:
    /// One that cannot be made stays closed, and says why.
    Draft(Folder folder, std::string target, mode_t mode = 0644);
    ~Draft();
    Draft(const Draft&) = delete;
    Draft& operator=(const Draft&) = delete;

    bool isOpen() const { return file_ >= 0; }
    /// Why it could not be made.
    int error() const { return error_; }

    /// Writes the bytes after those written so far.
    Outcome write(std::string_view bytes);
    /// Takes the target's place, replacing a regular file but nothing else that lies there. When it fails,
    /// the target is as it was.
    Outcome place();
    /// Takes a new name in the same folder, never replacing anything: EEXIST when the name is taken, and the
    /// draft may try another.
    Outcome placeAsNew(std::string_view name);

private:
    Outcome sync();
    void closeAndSyncFolder();

    Folder folder_;
    std::string target_;
    std::string name_;
    int file_ = -1;
    int error_ = 0;
};

/// Reads a file of the package, which may be a link to the art, whole and without waiting.
FileContent readPackageFile(const std::filesystem::path& path);

}  // namespace engine
