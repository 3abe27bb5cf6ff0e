// The data folder as one copy of the game holds it, the way a database holds its file: opened once and
// locked once for the life of the game. Each flush writes the whole store, so two copies on one folder would
// erase each other's progress; a copy that holds nothing therefore changes nothing there, and only the copy
// that holds the folder may take what it finds half written there for abandoned.
#pragma once

#include <filesystem>
#include <string>

#include "engine/storage/KeptFiles.h"

namespace engine {

class HeldFolder {
public:
    /// The note in which the holder tells a copy that is kept out where its window is.
    static constexpr const char* kNoteName = "open.window";
    static constexpr const char* kNotePattern = R"(open\.window)";
    /// The file by which earlier versions were held, which the holder takes away.
    static constexpr const char* kOldLockName = "open.lock";

    /// What a host hands over of its own hold: its open folder and the answer of its lock, 0 or the errno.
    struct Handed {
        Folder folder;
        int lockError = 0;
    };

    /// Opens the folder and locks its own open of it, however the process came by other descriptors of it:
    /// a lock that anyone else holds, a parent whose descriptor this process inherited among them, keeps
    /// this copy out. The lock is on the folder, so that no file in it, whatever it is or becomes, can let a
    /// second copy in, and the system lets go of it when the process ends, however it ends, so a copy that
    /// was killed never keeps the next one out. A host makes the folder first, and the folders that it lies
    /// in, where they are not there yet.
    enum class Making { no, whereMissing };
    explicit HeldFolder(const std::filesystem::path& path, Making making = Making::no);
    /// Takes the hold that the host handed over: held where its lock was taken, kept out where another
    /// holds it, and otherwise unheld for the reason that the host met.
    HeldFolder(const std::filesystem::path& path, Handed handed);

    /// The folder's name, without a separator at its end, as a shell completes it.
    const std::filesystem::path& path() const { return folder_.path(); }
    /// Whether this copy holds the folder, and so may change what lies in it.
    bool held() const { return held_; }
    /// Whether another copy of the game holds it.
    bool keptOut() const { return keptOut_; }
    /// What its lock answered, as a host hands it on: 0, EWOULDBLOCK, or why it could not be taken.
    int lockError() const;
    /// Why it is not held, for the log.
    std::string whyNotHeld() const;
    /// The open folder: it may be read whether or not it is held, and refuses every change unless it is.
    const Folder& folder() const { return folder_; }

    /// A line for a copy that is kept out, such as where to find this one's window. It lasts while this
    /// holds the folder: the next copy to take it starts with nothing said.
    void tellOthers(const std::string& note) const;
    /// Takes back what was told, once the game has ended as the child asked.
    void stopTelling() const;
    /// What the copy that holds the folder has told so far.
    std::string toldByHolder() const;

private:
    Folder folder_;
    bool held_ = false;
    bool keptOut_ = false;
    int error_ = 0;
};

}  // namespace engine
