#include "host/album/Album.h"

#include <fmt/format.h>

#include <array>
#include <cerrno>
#include <functional>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace host {

namespace {

/// Far more than a picture of the largest window that the game fills.
constexpr std::size_t kLargestPicture = std::size_t{256} << 20;

/// What the album's drafts are drafts of: the pictures, and, in the older name of its drafts, ".picture".
constexpr std::array<const char*, 2> kAlbumFiles{R"(.+\.png)", R"(\.picture)"};

/// The errors of the kept files, the part's own among them, in words.
class KeptFileErrors : public std::error_category {
public:
    const char* name() const noexcept override { return "kept file"; }
    std::string message(int error) const override { return engine::describeError(error); }
};

[[noreturn]] void fail(const char* what, const fs::path& path, int error) {
    static const KeptFileErrors kKeptFileErrors;
    throw fs::filesystem_error(what, path, {error, kKeptFileErrors});
}

fs::path copyInto(const fs::path& picture, const engine::Folder& data,
                  const std::function<engine::Folder()>& openAlbum) {
    const engine::FileContent content =
        folderOfPicture(picture, data).read(picture.filename().string(), kLargestPicture);
    if (content.error) fail("cannot read", picture, content.error);
    const engine::Folder into = openAlbum();
    if (!into.isOpen()) fail("cannot open", into.path(), into.openError());
    (void)into.removeAbandonedDrafts(kAlbumFiles);

    std::string name = picture.filename();
    engine::Draft draft{into, name};
    if (!draft.isOpen()) fail("cannot create", into.path() / name, draft.error());
    if (const engine::Outcome copied = draft.write(content.bytes); !copied)
        fail("cannot copy", picture, copied.error);
    // A disk that calls every name taken must not hold the game up for ever: the picture is then one that
    // could not be saved, as on a full disk.
    for (int number = 2;; ++number) {
        const engine::Outcome placed = draft.placeAsNew(name);
        if (placed) return into.path() / name;
        if (placed.error != EEXIST || number > kMostAlbumNames)
            fail("cannot name", into.path() / name, placed.error);
        name = fmt::format("{} ({}){}", picture.stem().string(), number, picture.extension().string());
    }
}

}  // namespace

engine::Folder folderOfPicture(const fs::path& picture, const engine::Folder& data) {
    fs::path parent = picture.parent_path().lexically_normal();
    if (!parent.has_filename() && parent.has_relative_path()) parent = parent.parent_path();
    if (data.isOpen() && parent == data.path()) return data;
    const engine::Folder own = engine::Folder::open(picture.has_parent_path() ? picture.parent_path() : ".");
    return own.sameAs(data).value_or(false) ? data : own;
}

// Many copies of the game may save into one album at once, and no lock guards it: a draft is abandoned when
// nobody holds its own lock, which a kill lets go of, whatever the process's id says afterwards.
void removeAbandonedAlbumDrafts(const fs::path& album) {
    (void)engine::Folder::open(album).removeAbandonedDrafts(kAlbumFiles);
}

void removeAbandonedAlbumDrafts(const engine::Folder& within, std::string_view album) {
    const engine::Folder folder = within.openWithin(album);
    (void)folder.removeAbandonedDrafts(kAlbumFiles);
}

fs::path copyIntoAlbum(const fs::path& picture, const engine::Folder& data, const fs::path& album) {
    return copyInto(picture, data, [&] { return engine::Folder::make(album); });
}

fs::path copyIntoAlbumWithin(const fs::path& picture, const engine::Folder& data,
                             const engine::Folder& within, std::string_view album) {
    return copyInto(picture, data, [&] { return within.openWithin(album, /*makingIt=*/true); });
}

}  // namespace host
