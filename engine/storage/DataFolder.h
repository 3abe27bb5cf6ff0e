// The folder that the game writes to, as this copy holds it, and the one way in which the game reads, writes
// and removes a file by its path: a file of the data folder goes through the held folder, so that what this
// copy may not change stays as it is, and any other through its own folder.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Service.h"
#include "engine/storage/HeldFolder.h"

namespace engine {

/// A file by its path: the folder that it lies in, open, and its name there.
struct FileInFolder {
    Folder folder;
    std::string name;
};

class DataFolder {
public:
    /// Takes the folder that the host names, before the launch: the hold that the host handed over, or a
    /// hold of its own where the host handed none. One that is not held is said once in the log.
    void open(const std::filesystem::path& path, std::optional<HeldFolder::Handed> handed = std::nullopt);

    const std::filesystem::path& path() const { return path_; }
    /// The path of a file in it, as a host is handed it.
    std::string pathOf(std::string_view name) const;
    /// Whether the path names a file that lies in it: by the name that it was opened by, as the game names
    /// its files, or by any other way into the same folder, a link or "./" among them.
    bool holds(const std::filesystem::path& file) const;
    /// The open folder: readable, and changeable only where it is held.
    const Folder& folder() const;
    bool held() const { return held_ && held_->held(); }

    /// Replaces a file in it atomically and durably, as writeFile does. A failure is logged.
    bool write(std::string_view name, std::string_view bytes) const;

    /// Removes what earlier copies of the game left half written: the drafts of the files whose names match
    /// one of the patterns (extended regular expressions, of the whole name), whose writers are gone. Only
    /// the copy that holds the folder does this; the files of others that merely look like drafts stay.
    void removeAbandonedDrafts(std::span<const char* const> writtenFiles) const;

    /// The folder that the path's file lies in: the held folder where the path leads into it, its own
    /// folder where it leads elsewhere, and one that refuses every change where that cannot be told.
    FileInFolder folderOf(const std::filesystem::path& file) const;

private:
    std::filesystem::path path_;
    std::optional<HeldFolder> held_;
};

inline DataFolder& dataFolder() {
    return service<DataFolder>();
}

/// The data folder as this copy holds it for a file there, or the file's own folder.
FileInFolder folderOf(const std::filesystem::path& file);

/// A file whole, without waiting and, in the data folder, without following a link.
std::optional<std::string> readFile(const std::filesystem::path& path);

/// Replaces a file atomically and durably, through a draft: whatever happens, it holds the old bytes or the
/// new. A failure is logged.
bool writeFile(const std::filesystem::path& path, std::string_view bytes);

/// Removes a regular file, and nothing else that lies at its name. True when no file is left there.
bool removeFile(const std::filesystem::path& path);

}  // namespace engine
