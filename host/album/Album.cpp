#include "host/album/Album.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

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

/// Closes the file, and removes the draft's name if it has one.
class Draft {
public:
    /// Unnamed where the file system allows it, so that a kill takes it away with the process. Elsewhere it
    /// is a hidden file beside the pictures.
    explicit Draft(const fs::path& album)
        : file_(::open(album.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666)) {
        if (file_ >= 0) {
            source_ = fmt::format("/proc/self/fd/{}", file_);
            return;
        }
        name_ = album / fmt::format(".picture.{}.part", ::getpid());
        source_ = name_;
        file_ = ::open(name_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (file_ < 0) fail("cannot create", name_);
    }
    ~Draft() {
        ::close(file_);
        if (!name_.empty()) ::unlink(name_.c_str());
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
    int file_;
    fs::path name_;
    fs::path source_;
};

}  // namespace

fs::path copyIntoAlbum(const fs::path& picture, const fs::path& album) {
    fs::create_directories(album);
    Draft draft{album};
    draft.copy(picture);
    fs::path name = album / picture.filename();
    for (int number = 2; !draft.placeAs(name); ++number) {
        name =
            album / fmt::format("{} ({}){}", picture.stem().string(), number, picture.extension().string());
    }
    return name;
}

}  // namespace host
