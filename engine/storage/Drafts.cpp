// The drafts through which every kept file is written, and the sweep of those whose writers are gone.
#include "engine/storage/KeptFiles.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <optional>
#include <utility>

#include "engine/storage/OpenFiles.h"

namespace engine {
namespace {

using namespace files;

std::atomic<unsigned> draftCount = 0;

constexpr std::string_view kDraftMark = ".salon-";
constexpr std::string_view kDraftEnd = ".draft";
constexpr std::string_view kOldDraftEnd = ".part";

std::string draftName(std::string_view target, unsigned number) {
    return fmt::format(".{}{}{}-{}{}", target, kDraftMark, ::getpid(), number, kDraftEnd);
}

/// Digits alone: no sign, so that a negative id is nobody's.
template <class Number>
bool readNumber(std::string_view text, Number& number) {
    if (text.empty() || text.front() < '0' || text.front() > '9') return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc{} && end == text.data() + text.size();
}

/// "<writer>-<number>"
bool readWriter(std::string_view text) {
    const auto dash = text.find('-');
    unsigned long writer = 0, number = 0;
    return dash != text.npos && readNumber(text.substr(0, dash), writer) &&
           readNumber(text.substr(dash + 1), number);
}

/// Of which file a name is the game's draft, if it is one.
std::optional<std::string_view> draftTargetOf(std::string_view name) {
    if (name.starts_with('.') && name.ends_with(kDraftEnd)) {
        name.remove_prefix(1);
        name.remove_suffix(kDraftEnd.size());
        const auto mark = name.rfind(kDraftMark);
        if (mark == name.npos || mark == 0 || !readWriter(name.substr(mark + kDraftMark.size())))
            return std::nullopt;
        return name.substr(0, mark);
    }
    if (!name.ends_with(kOldDraftEnd)) return std::nullopt;
    name.remove_suffix(kOldDraftEnd.size());
    const auto dot = name.rfind('.');
    if (dot == name.npos || dot == 0) return std::nullopt;
    const std::string_view target = name.substr(0, dot), writer = name.substr(dot + 1);
    unsigned long pid = 0;
    // The album's drafts had no number at first.
    if (readWriter(writer) || (target == ".picture" && readNumber(writer, pid))) return target;
    return std::nullopt;
}

/// Takes a regular file away unless another holds its lock, as the writer of a draft does.
bool removeIfUnlocked(int folder, const char* name) {
    const Descriptor file{openWithoutWaiting(folder, name, O_RDONLY)};
    if (file.get() < 0) return false;
    struct stat status {};
    return statusOf(file.get(), status) == 0 && S_ISREG(status.st_mode) &&
           lockWithoutWaiting(file.get()) == 0 && sameFile(file.get(), folder, name) == Sameness::same &&
           retried([&] { return systemCalls().unlinkat(folder, name, 0); }) == 0;
}

}  // namespace

std::vector<std::string> Folder::removeAbandonedDrafts(std::span<const char* const> targets) const {
    std::vector<std::string> removed;
    if (!mayBeChanged()) return removed;
    const std::vector<NamePattern> written(targets.begin(), targets.end());
    const auto writtenHere = [&](std::string_view target) {
        return std::ranges::any_of(written, [&](const NamePattern& files) { return files.matches(target); });
    };
    for (const std::string& name : namesIn(descriptor())) {
        const auto target = draftTargetOf(name);
        if (!target || !writtenHere(*target)) continue;
        if (removeIfUnlocked(descriptor(), name.c_str())) removed.push_back(name);
    }
    return removed;
}

Draft::Draft(Folder folder, std::string target, mode_t mode)
    : folder_(std::move(folder)), target_(std::move(target)) {
    if (const Outcome allowed = folder_.mayBeChanged(); !allowed) {
        error_ = allowed.error;
        return;
    }
    const int within = folder_.descriptor();
    // A name that is taken, or one that another copy's sweep takes away between its making and its locking,
    // is given up for the next.
    for (int attempt = 0; attempt < 100; ++attempt) {
        name_ = draftName(target_, ++draftCount);
        file_ = openWithoutWaiting(within, name_.c_str(), O_WRONLY | O_CREAT | O_EXCL, mode);
        if (file_ < 0 && errno == EEXIST) continue;
        if (file_ < 0) break;
        // Where the file system has no locks the draft is written all the same; a sweep then leaves it.
        const int locked = lockWithoutWaiting(file_);
        const Sameness same = sameFile(file_, within, name_.c_str());
        if (locked != EWOULDBLOCK && same == Sameness::same) return;
        const int error = errno;
        // Nobody else makes a file of this name: one that is, or cannot be told from, this draft is this
        // draft, and goes at once, whatever its lock said.
        if (same != Sameness::other)
            (void)retried([&] { return systemCalls().unlinkat(within, name_.c_str(), 0); });
        systemCalls().close(std::exchange(file_, -1));
        if (same == Sameness::unknown) {
            errno = error;
            break;
        }
    }
    error_ = errno ? errno : EEXIST;
    name_.clear();
}

Draft::~Draft() {
    if (file_ < 0) return;
    const int error = errno;
    (void)retried([&] { return systemCalls().unlinkat(folder_.descriptor(), name_.c_str(), 0); });
    systemCalls().close(file_);
    errno = error;
}

Outcome Draft::write(std::string_view bytes) {
    if (file_ < 0) return Outcome::failedWith(error_ ? error_ : EBADF);
    while (!bytes.empty()) {
        // A disk that stays busy must not hold the game up for ever: it is tried again a few times, as every
        // other call is.
        const ssize_t written =
            retried([&] { return systemCalls().write(file_, bytes.data(), bytes.size()); });
        if (written < 0) return Outcome::failedWith(errno);
        if (written == 0) return Outcome::failedWith(EIO);
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

Outcome Draft::sync() {
    if (file_ < 0) return Outcome::failedWith(error_ ? error_ : EBADF);
    if (retried([&] { return systemCalls().fsync(file_); }) != 0) return Outcome::failedWith(errno);
    return {};
}

void Draft::closeAndSyncFolder() {
    systemCalls().close(std::exchange(file_, -1));
    // A rename only lasts through a power cut once its folder is on the disk too.
    (void)folder_.syncItself();
}

Outcome Draft::place() {
    if (const Outcome synced = sync(); !synced) return synced;
    const int folder = folder_.descriptor();
    if (const int error = whyNotReplaceable(folder, target_.c_str())) return Outcome::failedWith(error);
    if (retried([&] { return systemCalls().renameat2(folder, name_.c_str(), folder, target_.c_str(), 0); }) !=
        0)
        return Outcome::failedWith(errno);
    closeAndSyncFolder();
    return {};
}

Outcome Draft::placeAsNew(std::string_view name) {
    if (const Outcome synced = sync(); !synced) return synced;
    const std::string to{name};
    if (const Outcome renamed = renameWithoutReplacing(folder_.descriptor(), name_.c_str(), to.c_str());
        !renamed)
        return renamed;
    closeAndSyncFolder();
    return {};
}

}  // namespace engine
