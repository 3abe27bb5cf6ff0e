/*
 * Resolves names against the package folder and reads them whole, turning any read error into an
 * empty result and a report.
 */
#include "engine/storage/Package.h"

#include "engine/core/Log.h"
#include "engine/storage/KeptFiles.h"

namespace engine {

std::string Package::path(std::string_view name) const {
    return folder_ / name;
}

bool Package::exists(std::string_view name) const {
    std::error_code error;
    return std::filesystem::is_regular_file(path(name), error);
}

std::optional<std::string> Package::read(std::string_view name) {
    FileContent file = readPackageFile(path(name));
    if (file.error) {
        reportMissing(name);
        return std::nullopt;
    }
    // A member of a local is not moved by itself on return, so without the move the bytes would be
    // copied.
    return std::move(file.bytes);
}

void Package::reportMissing(std::string_view name) {
    // Only the log is limited to once a name; the witness hears of every request.
    if (reported_.emplace(name).second) logQuietly([&] { return fmt::format("Not found: {}", name); });
    if (witness().missing) witness().missing(name);
}

}  // namespace engine
