// The package that the game reads by name, and the folder that it may write to.
#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Service.h"
#include "engine/storage/KeptFiles.h"

namespace engine {

class Files {
public:
    /// The host says where things are before the launch.
    void setFolders(std::filesystem::path package, std::filesystem::path writable);

    /// Where a package file would be. An absolute name is taken as it stands.
    std::string packagePath(std::string_view name) const;
    std::string writablePath(std::string_view name) const;
    const std::filesystem::path& writableFolder() const { return writable_; }

    bool exists(std::string_view name) const;
    /// A package file, whole. A missing one is reported.
    std::optional<std::string> read(std::string_view name);

    /// Removes what earlier copies of the game left half written: the drafts, in the writable folder itself,
    /// of the files there whose names match one of the patterns (extended regular expressions, of the whole
    /// name), whose writers are gone. Only the copy that holds the folder writes there, so only it does this;
    /// the files of others that merely look like drafts stay. Where the folder cannot be locked at all, or
    /// another copy holds it, this copy writes nothing there from now on: two copies would erase each other's
    /// progress.
    void removeAbandonedDrafts(std::span<const char* const> writtenFiles);

    /// False once the game has found that it must write nothing into the writable folder.
    bool mayWrite() const { return mayWrite_; }

    /// Logs a file or frame that was asked for in vain, once for each name.
    void reportMissing(std::string_view name);

private:
    std::filesystem::path package_;
    std::filesystem::path writable_;
    bool mayWrite_ = true;
    std::set<std::string, std::less<>> reported_;
};

inline Files& files() {
    return service<Files>();
}

/// A file whole, without waiting and, in the writable folder, without following a link.
std::optional<std::string> readFile(const std::filesystem::path& path);

/// Replaces a file atomically and durably, through a draft: whatever happens, it holds the old bytes or the
/// new. A failure is logged.
bool writeFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace engine
