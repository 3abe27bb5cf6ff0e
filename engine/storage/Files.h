// The package that the game reads by name, and the folder that it may write to.
#pragma once

#include <filesystem>
#include <optional>
#include <set>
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

    /// Removes what writers that have ended left half written in the writable folder: a draft of one that
    /// is still running stays.
    void removeAbandonedDrafts() const;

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

/// Replaces a file atomically and durably: whatever happens, it holds the old bytes or the new.
/// A failure is logged.
bool writeFile(const std::filesystem::path& path, std::string_view bytes);

/// Where to write a file before it takes the target's place: beside it, under a name that no other
/// writer shares, in this process or another, so that nobody can put someone else's half in place.
std::string draftPathFor(const std::filesystem::path& target);

}  // namespace engine
