// The photo album of both C++ hosts: a folder that pictures are copied into.
#pragma once

#include <filesystem>

namespace host {

/// Copies the picture under its own name, or as "3 (2).png" and so on when that is taken: an earlier picture
/// is never overwritten. Gives the copy's path. The copy only takes its name once it is whole, so neither a
/// failure, which throws std::filesystem::filesystem_error, nor a kill leaves half a picture in the album.
std::filesystem::path copyIntoAlbum(const std::filesystem::path& picture, const std::filesystem::path& album);

}  // namespace host
