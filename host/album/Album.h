// The photo album of both C++ hosts: a folder that pictures are copied into.
#pragma once

#include <filesystem>

namespace host {

/// How the copy is written before it takes its name.
enum class Drafts {
    /// Without a name where the file system allows it, so that a kill takes it away with the process.
    unnamedWherePossible,
    /// Always under a hidden name, as on a file system without unnamed files.
    named,
};

/// Copies the picture under its own name, or as "3 (2).png" and so on when that is taken: an earlier picture
/// is never overwritten. Gives the copy's path. The copy only takes its name once it is whole, so neither a
/// failure, which throws std::filesystem::filesystem_error, nor a kill leaves half a picture in the album; a
/// named draft that a kill left behind is removed by the next copy.
std::filesystem::path copyIntoAlbum(const std::filesystem::path& picture, const std::filesystem::path& album,
                                    Drafts drafts = Drafts::unnamedWherePossible);

/// Removes the hidden drafts that copies killed on their way left in the album. Each copy does so first, and
/// a host at its launch, so that a parent who looks into the album finds no such file for long.
void removeAbandonedAlbumDrafts(const std::filesystem::path& album);

}  // namespace host
