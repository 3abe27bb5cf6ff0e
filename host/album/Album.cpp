#include "host/album/Album.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>

#include "engine/storage/KeptFiles.h"

namespace fs = std::filesystem;

namespace host {

namespace {

[[noreturn]] void fail(const char* what, const fs::path& path) {
    throw fs::filesystem_error(what, path, {errno, std::generic_category()});
}

bool taken(const fs::path& name) {
    if (errno != EEXIST) fail("cannot name", name);
    return false;
}

constexpr std::string_view kDraftStart = ".picture.";
constexpr std::string_view kDraftEnd = ".part";

bool sameFile(int file, const fs::path& path) {
    struct stat opened {
    }, named{};
    return ::fstat(file, &opened) == 0 && ::stat(path.c_str(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

/// Closes the file, and removes the draft's name if it has one.
class Draft {
public:
    /// Unnamed where the file system allows it. Elsewhere it is a hidden file beside the pictures, locked for
    /// as long as it is written, so that the next copy can tell it from another copy's.
    Draft(const fs::path& album, Drafts drafts)
        : file_(drafts == Drafts::named ? -1
                                        : ::open(album.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666)) {
        if (file_ >= 0) {
            source_ = fmt::format("/proc/self/fd/{}", file_);
            return;
        }
        // Another copy that tidies up between the making and the locking takes the name away: then again.
        for (bool named = false; !named;) {
            name_ = album / fmt::format("{}{}-{}{}", kDraftStart, ::getpid(), ++count, kDraftEnd);
            file_ = ::open(name_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (file_ < 0 && errno == EEXIST) continue;
            if (file_ < 0) fail("cannot create", name_);
            const int locked = engine::lockWithoutWaiting(file_);
            named = locked == 0 ? sameFile(file_, name_) : locked != EWOULDBLOCK;
            if (!named) ::close(file_);
        }
        source_ = name_;
    }
    ~Draft() {
        if (!name_.empty()) ::unlink(name_.c_str());
        ::close(file_);
    }
    Draft(const Draft&) = delete;
    Draft& operator=(const Draft&) = delete;

    void copy(const fs::path& picture) {
        const int from = ::open(picture.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat status {};
        if (from < 0) fail("cannot read", picture);
        ::fstat(from, &status);
        for (off_t left = status.st_size; left > 0;) {
            const ssize_t sent = ::sendfile(file_, from, nullptr, static_cast<std::size_t>(left));
            if (sent < 0 && errno == EINTR) continue;
            if (sent <= 0) {
                const int error = sent == 0 ? EIO : errno;
                ::close(from);
                errno = error;
                fail("cannot copy", picture);
            }
            left -= sent;
        }
        ::close(from);
        if (::fsync(file_) != 0) fail("cannot copy", picture);
    }

    /// Fails when another picture has the name, which is never overwritten. A named draft is moved where the
    /// file system can do that without overwriting, for not every one has hard links.
    bool placeAs(const fs::path& name) const {
        if (!name_.empty()) {
            if (::renameat2(AT_FDCWD, name_.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE) == 0)
                return true;
            if (errno != EINVAL) return taken(name);
        }
        if (::linkat(AT_FDCWD, source_.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
        return taken(name);
    }

private:
    static inline std::atomic<unsigned> count = 0;
    int file_;
    fs::path name_;
    fs::path source_;
};

}  // namespace

// Their writer holds a lock on each for as long as it lives, and a kill lets go of it, whatever the process's
// id says afterwards. Where the file system has no locks, a draft stays, for it might be another copy's.
void removeAbandonedAlbumDrafts(const fs::path& album) {
    static constexpr std::array kPictures{R"(\.picture)", R"(.+\.png)"};
    engine::removeAbandonedDrafts(album, kPictures, engine::DraftSweep::byEachDraftsLock);
}

fs::path copyIntoAlbum(const fs::path& picture, const fs::path& album, Drafts drafts) {
    fs::create_directories(album);
    removeAbandonedAlbumDrafts(album);
    Draft draft{album, drafts};
    draft.copy(picture);
    fs::path name = album / picture.filename();
    for (int number = 2; !draft.placeAs(name); ++number) {
        name =
            album / fmt::format("{} ({}){}", picture.stem().string(), number, picture.extension().string());
    }
    return name;
}

}  // namespace host
