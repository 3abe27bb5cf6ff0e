#include "host/album/Album.h"

#include <fmt/format.h>

#include <array>
#include <cerrno>

#include "engine/storage/KeptFiles.h"

namespace fs = std::filesystem;

namespace host {

namespace {

/// Far more than a picture of the largest window that the game fills.
constexpr std::size_t kLargestPicture = std::size_t{256} << 20;

/// What the album's drafts are drafts of: the pictures, and, in the older name of its drafts, ".picture".
constexpr std::array<const char*, 2> kAlbumFiles{R"(.+\.png)", R"(\.picture)"};

[[noreturn]] void fail(const char* what, const fs::path& path, int error = errno) {
    throw fs::filesystem_error(what, path, {error, std::generic_category()});
}

}  // namespace

// Many copies of the game may save into one album at once, and no lock guards it: a draft is abandoned when
// nobody holds its own lock, which a kill lets go of, whatever the process's id says afterwards.
void removeAbandonedAlbumDrafts(const fs::path& album) {
    engine::removeAbandonedDrafts(album, kAlbumFiles, engine::DraftSweep::byEachDraftsLock);
}

fs::path copyIntoAlbum(const fs::path& picture, const fs::path& album) {
    const engine::FileContent content = engine::readKeptFile(picture, kLargestPicture);
    if (content.error) fail("cannot read", picture, content.error);
    fs::create_directories(album);
    removeAbandonedAlbumDrafts(album);

    fs::path name = album / picture.filename();
    engine::Draft draft{name};
    if (!draft.isOpen()) fail("cannot create", name);
    if (!draft.write(content.bytes)) fail("cannot copy", picture);
    for (int number = 2; !draft.placeAsNew(name); ++number) {
        if (errno != EEXIST) fail("cannot name", name);
        name =
            album / fmt::format("{} ({}){}", picture.stem().string(), number, picture.extension().string());
    }
    return name;
}

}  // namespace host
