// The package that the game reads by name, and the folder that it may write to.
#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Service.h"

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
    /// name), that this process did not begin. Only the copy that holds the folder writes there, so only it
    /// does this; the files of others that merely look like drafts stay.
    void removeAbandonedDrafts(std::span<const char* const> writtenFiles) const;

    /// Logs a file or frame that was asked for in vain, once for each name.
    void reportMissing(std::string_view name);

private:
    std::filesystem::path package_;
    std::filesystem::path writable_;
    std::set<std::string, std::less<>> reported_;
};

inline Files& files() {
    return service<Files>();
}

std::optional<std::string> readFile(const std::filesystem::path& path);

/// A file read whole, or the errno that says why it was not: EFBIG when it holds more than `largest` bytes,
/// which are then never read.
struct FileContent {
    std::string bytes;
    int error = 0;
};
FileContent readFileUpTo(const std::filesystem::path& path, std::size_t largest);

/// Replaces a file atomically and durably: whatever happens, it holds the old bytes or the new.
/// A failure is logged.
bool writeFile(const std::filesystem::path& path, std::string_view bytes);

/// Where to write a file before it takes the target's place: beside it, under a name that no other
/// writer shares, in this process or another, so that nobody can put someone else's half in place.
std::string draftPathFor(const std::filesystem::path& target);

}  // namespace engine
