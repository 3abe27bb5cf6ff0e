#include "engine/storage/HeldFolder.h"

#include <fmt/format.h>

#include <cerrno>
#include <string>

namespace engine {
namespace {

constexpr std::size_t kLongestNote = 4096;

/// The folder's name without a separator at its end, as a shell completes it.
std::filesystem::path plainName(const std::filesystem::path& named) {
    std::filesystem::path path = named.lexically_normal();
    if (!path.has_filename() && path.has_relative_path()) path = path.parent_path();
    return path;
}

}  // namespace

HeldFolder::HeldFolder(const std::filesystem::path& named, Making making) {
    const std::filesystem::path path = plainName(named);
    folder_ = making == Making::whereMissing ? Folder::make(path) : Folder::open(path);
    const int locked = folder_.isOpen() ? folder_.lock() : folder_.openError();
    held_ = locked == 0;
    keptOut_ = locked == EWOULDBLOCK;
    error_ = locked;
    // A folder that is not held is read, and nothing more.
    if (!held_) folder_ = folder_.readOnly();
    if (!held_) return;
    // What a copy that was killed said holds no more, and nor does the lock file of an earlier version.
    for (const char* leftOver : {kNoteName, kOldLockName}) (void)folder_.remove(leftOver);
}

HeldFolder::HeldFolder(const std::filesystem::path& named, Handed handed) {
    const std::filesystem::path path = plainName(named);
    held_ = handed.folder.isOpen() && handed.lockError == 0;
    keptOut_ = handed.folder.isOpen() && handed.lockError == EWOULDBLOCK;
    error_ = handed.folder.isOpen() ? handed.lockError : handed.folder.openError();
    // Where the host's folder did not come across, the store is still read by its name.
    folder_ = handed.folder.isOpen() ? handed.folder.named(path) : Folder::open(path);
    if (!held_) folder_ = folder_.readOnly();
}

int HeldFolder::lockError() const {
    if (held_) return 0;
    if (keptOut_) return EWOULDBLOCK;
    return error_ ? error_ : EBADF;
}

std::string HeldFolder::whyNotHeld() const {
    if (held_) return "";
    if (keptOut_) return "is held by another copy of the game";
    return fmt::format("cannot be locked ({})", describeError(error_));
}

void HeldFolder::tellOthers(const std::string& note) const {
    if (held_) (void)folder_.write(kNoteName, note);
}

void HeldFolder::stopTelling() const {
    if (held_) (void)folder_.remove(kNoteName);
}

std::string HeldFolder::toldByHolder() const {
    return folder_.read(kNoteName, kLongestNote).bytes;
}

}  // namespace engine
