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

    /// Takes the hold that this process has on the folder already, a host's, say: then both sides share one
    /// open folder and one lock. Where no part of this process has the folder open, it opens and locks it
    /// itself. The lock is on the folder, so that no file in it, whatever it is or becomes, can let a second
    /// copy in, and the system lets go of it when the process ends, however it ends, so a copy that was
    /// killed never keeps the next one out. A folder that this process opened but could not lock stays
    /// unheld: it is locked once, and a copy that could not lock it could not keep a second one out.
    /// A host makes the folder first, and the folders that it lies in, where they are not there yet.
    enum class Making { no, whereMissing };
    explicit HeldFolder(const std::filesystem::path& path, Making making = Making::no);

    /// The folder's name, without a separator at its end, as a shell completes it.
    const std::filesystem::path& path() const { return folder_.path(); }
    /// Whether this copy holds the folder, and so may change what lies in it.
    bool held() const { return held_; }
    /// Whether another copy of the game holds it.
    bool keptOut() const { return keptOut_; }
    /// Why it is not held, for the log.
    std::string whyNotHeld() const;
    /// The open folder: it may be read whether or not it is held, and refuses every change unless it is.
    const Folder& folder() const { return folder_; }

    /// A line for a copy that is kept out, such as where to find this one's window. It lasts while this
    /// holds the folder: the next copy to take it starts with nothing said.
    void tellOthers(const std::string& note) const;
    /// What the copy that holds the folder has told so far.
    std::string toldByHolder() const;

private:
    Folder folder_;
    bool held_ = false;
    bool keptOut_ = false;
    int error_ = 0;
};

}  // namespace engine
