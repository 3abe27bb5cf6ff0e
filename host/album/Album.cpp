#include "host/album/Album.h"

#include <fmt/format.h>

#include <array>
#include <cerrno>

namespace fs = std::filesystem;

namespace host {

namespace {

/// Far more than a picture of the largest window that the game fills.
constexpr std::size_t kLargestPicture = std::size_t{256} << 20;

/// What the album's drafts are drafts of: the pictures, and, in the older name of its drafts, ".picture".
constexpr std::array<const char*, 2> kAlbumFiles{R"(.+\.png)", R"(\.picture)"};

[[noreturn]] void fail(const char* what, const fs::path& path, int error) {
    throw fs::filesystem_error(what, path, {error, std::generic_category()});
}

}  // namespace

engine::Folder folderOfPicture(const fs::path& picture, const engine::Folder& data) {
    if (data.isOpen() && picture.parent_path().lexically_normal() == data.path()) return data;
    return engine::Folder::open(picture.has_parent_path() ? picture.parent_path() : ".");
}

// Many copies of the game may save into one album at once, and no lock guards it: a draft is abandoned when
// nobody holds its own lock, which a kill lets go of, whatever the process's id says afterwards.
void removeAbandonedAlbumDrafts(const fs::path& album) {
    (void)engine::Folder::open(album).removeAbandonedDrafts(kAlbumFiles);
}

fs::path copyIntoAlbum(const fs::path& picture, const engine::Folder& data, const fs::path& album) {
    const engine::FileContent content =
        folderOfPicture(picture, data).read(picture.filename().string(), kLargestPicture);
    if (content.error) fail("cannot read", picture, content.error);
    const engine::Folder into = engine::Folder::make(album);
    if (!into.isOpen()) fail("cannot open", album, into.openError());
    (void)into.removeAbandonedDrafts(kAlbumFiles);

    std::string name = picture.filename();
    engine::Draft draft{into, name};
    if (!draft.isOpen()) fail("cannot create", album / name, draft.error());
    if (const engine::Outcome copied = draft.write(content.bytes); !copied)
        fail("cannot copy", picture, copied.error);
    for (int number = 2;; ++number) {
        const engine::Outcome placed = draft.placeAsNew(name);
        if (placed) return album / name;
        if (placed.error != EEXIST) fail("cannot name", album / name, placed.error);
        name = fmt::format("{} ({}){}", picture.stem().string(), number, picture.extension().string());
    }
}

}  // namespace host
