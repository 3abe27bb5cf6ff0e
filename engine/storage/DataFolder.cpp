#include "engine/storage/DataFolder.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/storage/Package.h"

namespace engine {

void DataFolder::open(const std::filesystem::path& path, std::optional<HeldFolder::Handed> handed) {
    // Its files are told from others by the folder that they lie in, so "data/", as a shell completes the
    // name, must be the same folder as "data".
    path_ = path.lexically_normal();
    if (!path_.has_filename() && path_.has_relative_path()) path_ = path_.parent_path();
    held_.reset();
    if (path_.empty()) return;
    if (handed) {
        held_.emplace(path_, std::move(*handed));
    } else {
        held_.emplace(path_);
    }
    // Where it cannot be locked, this copy could not keep a second one out; beside the copy that holds it,
    // this one's flushes, each of the whole store, would erase the levels passed in the other.
    if (!held_->held())
        logQuietly([&] {
            return fmt::format("The folder {} {}, so nothing is written there", path_.string(),
                               held_->whyNotHeld());
        });
}

std::string DataFolder::pathOf(std::string_view name) const {
    return path_ / name;
}

bool DataFolder::holds(const std::filesystem::path& file) const {
    const Folder& data = folder();
    return data.isOpen() && folderOf(file).folder.descriptor() == data.descriptor();
}

FileInFolder DataFolder::folderOf(const std::filesystem::path& file) const {
    std::filesystem::path parent = file.parent_path().lexically_normal();
    if (!parent.has_filename() && parent.has_relative_path()) parent = parent.parent_path();
    // The game names its files by the name that the folder was opened by, which stays its own however the
    // folder has been moved since.
    if (held_ && parent == path_) return {folder(), file.filename()};
    const Folder own = Folder::open(file.has_parent_path() ? file.parent_path() : ".");
    // Nothing lies in a data folder that could not be opened.
    if (!held_ || !own.isOpen() || !folder().isOpen()) return {own, file.filename()};
    const std::optional<bool> same = own.sameAs(folder());
    if (same == true) return {folder(), file.filename()};
    // Another way into the held folder is no way round its door.
    return {same ? own : own.readOnly(), file.filename()};
}

const Folder& DataFolder::folder() const {
    static const Folder none;
    return held_ ? held_->folder() : none;
}

bool DataFolder::write(std::string_view name, std::string_view bytes) const {
    const Outcome written = folder().write(name, bytes);
    if (!written)
        logQuietly(
            [&] { return fmt::format("Cannot write {}: {}", pathOf(name), describeError(written.error)); });
    return static_cast<bool>(written);
}

void DataFolder::removeAbandonedDrafts(std::span<const char* const> writtenFiles) const {
    for (const std::string& draft : folder().removeAbandonedDrafts(writtenFiles))
        logQuietly([&] { return fmt::format("Removed a draft that was never finished: {}", pathOf(draft)); });
}

FileInFolder folderOf(const std::filesystem::path& file) {
    return dataFolder().folderOf(file);
}

std::optional<std::string> readFile(const std::filesystem::path& path) {
    FileContent file = dataFolder().holds(path)
                           ? dataFolder().folder().read(path.filename().string(),
                                                        std::numeric_limits<std::size_t>::max() - 1)
                           : readPackageFile(path);
    if (file.error) return std::nullopt;
    return std::move(file.bytes);
}

bool writeFile(const std::filesystem::path& path, std::string_view bytes) {
    const auto [folder, name] = folderOf(path);
    const Outcome written = folder.write(name, bytes);
    if (!written)
        logQuietly(
            [&] { return fmt::format("Cannot write {}: {}", path.string(), describeError(written.error)); });
    return static_cast<bool>(written);
}

bool removeFile(const std::filesystem::path& path) {
    const auto [folder, name] = folderOf(path);
    const Outcome removed = folder.remove(name);
    if (!removed)
        logQuietly(
            [&] { return fmt::format("Cannot remove {}: {}", path.string(), describeError(removed.error)); });
    return static_cast<bool>(removed);
}

}  // namespace engine
