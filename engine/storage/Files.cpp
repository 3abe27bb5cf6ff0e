#include "engine/storage/Files.h"

#include <cerrno>
#include <limits>

#include "engine/core/Log.h"
#include "engine/storage/FolderLock.h"

namespace engine {

void Files::setFolders(std::filesystem::path package, std::filesystem::path writable) {
    package_ = std::move(package);
    // Its files are told from others by the folder that they lie in, so "data/", as a shell completes the
    // name, must be the same folder as "data".
    writable_ = writable.lexically_normal();
    if (!writable_.has_filename() && writable_.has_relative_path()) writable_ = writable_.parent_path();
    mayWrite_ = true;
}

std::string Files::packagePath(std::string_view name) const {
    return package_ / name;
}

std::string Files::writablePath(std::string_view name) const {
    return writable_ / name;
}

bool Files::exists(std::string_view name) const {
    std::error_code error;
    return std::filesystem::is_regular_file(packagePath(name), error);
}

std::optional<std::string> Files::read(std::string_view name) {
    auto bytes = readFile(packagePath(name));
    if (!bytes) reportMissing(name);
    return bytes;
}

void Files::reportMissing(std::string_view name) {
    if (reported_.emplace(name).second) logLine("Not found: {}", name);
    if (witness().missing) witness().missing(name);
}

void Files::removeAbandonedDrafts(std::span<const char* const> writtenFiles) {
    // Where it cannot be locked, this copy could not keep a second one out; beside the copy that holds it,
    // this one's flushes, each of the whole store, would erase the levels passed in the other.
    const FolderLock folder{writable_};
    if (!folder.heldByThisProcess()) {
        mayWrite_ = false;
        logLine("The folder {} {}, so nothing is written there", writable_.string(),
                folder.unlockable() ? "cannot be locked" : "is held by another copy of the game");
        return;
    }
    for (const auto& draft :
         engine::removeAbandonedDrafts(writable_, writtenFiles, DraftSweep::whileFolderHeld))
        logLine("Removed a draft that was never finished: {}", draft.string());
}

std::optional<std::string> readFile(const std::filesystem::path& path) {
    const std::filesystem::path& writable = files().writableFolder();
    const bool kept = !writable.empty() && path.parent_path() == writable;
    FileContent file =
        kept ? readKeptFile(path, std::numeric_limits<std::size_t>::max() - 1) : readPackageFile(path);
    if (file.error) return std::nullopt;
    return std::move(file.bytes);
}

bool writeFile(const std::filesystem::path& path, std::string_view bytes) {
    const std::filesystem::path& writable = files().writableFolder();
    if (!files().mayWrite() && !writable.empty() && path.parent_path() == writable) {
        logLine("Cannot write {}: this copy of the game writes nothing into its folder", path.string());
        return false;
    }
    if (writeKeptFile(path, bytes)) return true;
    logLine("Cannot write {}: {}", path.string(), describeError(errno));
    return false;
}

}  // namespace engine
