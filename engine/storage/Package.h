// The package that the game reads by name: its pictures, sounds, texts and sheets.
#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Service.h"

namespace engine {

class Package {
public:
    /// The host says where it is before the launch.
    void setFolder(std::filesystem::path folder) { folder_ = std::move(folder); }

    /// Where a package file would be. An absolute name is taken as it stands.
    std::string path(std::string_view name) const;
    bool exists(std::string_view name) const;
    /// A package file, whole. A missing one is reported.
    std::optional<std::string> read(std::string_view name);

    /// Logs a file or frame that was asked for in vain, once for each name.
    void reportMissing(std::string_view name);

private:
    std::filesystem::path folder_;
    std::set<std::string, std::less<>> reported_;
};

inline Package& package() {
    return service<Package>();
}

}  // namespace engine
