// The photo album of both C++ hosts: a folder that pictures are copied into.
#pragma once

#include <filesystem>
#include <string_view>

#include "engine/storage/KeptFiles.h"

namespace host {

/// How many names a picture is offered in the album, "3.png", "3 (2).png" and on, before it counts as one
/// that could not be saved.
inline constexpr int kMostAlbumNames = 1000;

/// The folder that a picture that the game hands over lies in: the data folder as the host holds it, when
/// the path names it as the game does or leads into it another way, so that a data folder moved meanwhile
/// gives nothing of another copy's.
engine::Folder folderOfPicture(const std::filesystem::path& picture, const engine::Folder& data);

/// Copies the picture under its own name, or as "3 (2).png" and so on when that is taken: an earlier picture,
/// or anything else that lies at a name, is never overwritten. Gives the copy's path. The copy only takes its
/// name once it is whole and on the disk, and its folder is synced then, so that neither a failure, which
/// throws std::filesystem::filesystem_error, nor a kill, nor a power cut leaves half a picture in the album
/// or a saved one without its name. A hidden draft that a kill left behind is removed by the next copy.
/// The album is made where it is missing, by its path.
std::filesystem::path copyIntoAlbum(const std::filesystem::path& picture, const engine::Folder& data,
                                    const std::filesystem::path& album);
/// The same, into an album that lies in the folder `within` under the name, and is made there if it may be.
std::filesystem::path copyIntoAlbumWithin(const std::filesystem::path& picture, const engine::Folder& data,
                                          const engine::Folder& within, std::string_view album);

/// Removes the hidden drafts that copies killed on their way left in the album. Each copy does so first, and
/// a host at its launch, so that a parent who looks into the album finds no such file for long.
void removeAbandonedAlbumDrafts(const std::filesystem::path& album);
void removeAbandonedAlbumDrafts(const engine::Folder& within, std::string_view album);

}  // namespace host
