#include "host/album/Album.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace host {

namespace {

// Creating the file is what claims its name, so two games saving at once cannot pick the same one.
fs::path claimName(const fs::path& picture, const fs::path& album) {
    fs::path name = album / picture.filename();
    for (int number = 2;; ++number) {
        const int file = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (file >= 0) {
            close(file);
            return name;
        }
        if (errno != EEXIST)
            throw fs::filesystem_error("cannot create", name, {errno, std::generic_category()});
        name =
            album / fmt::format("{} ({}){}", picture.stem().string(), number, picture.extension().string());
    }
}

}  // namespace

fs::path copyIntoAlbum(const fs::path& picture, const fs::path& album) {
    fs::create_directories(album);
    const fs::path copy = claimName(picture, album);
    try {
        fs::copy_file(picture, copy, fs::copy_options::overwrite_existing);
    } catch (const fs::filesystem_error&) {
        std::error_code ignored;
        fs::remove(copy, ignored);
        throw;
    }
    return copy;
}

}  // namespace host
