// What the desktop host does when the game asks for the album, mail, a shortcut or the way out. Nothing
// leaves the machine: adverts and analytics are at most logged.
#pragma once

#include "engine/storage/KeptFiles.h"
#include "host/jni/BridgeCall.h"

#include <sys/types.h>

#include <filesystem>

namespace host {

inline constexpr const char* kGameName = "Sparkle Salon";

/// Message boxes. Both wait for the user.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual void tell(const std::string& message) = 0;
    virtual bool confirm(const std::string& question, const std::string& yes, const std::string& no) = 0;
};

class Services {
public:
    struct Settings {
        std::filesystem::path album;
        std::filesystem::path shortcut;
        std::filesystem::path program;
        std::filesystem::path icon;
        bool logCalls = false;
        /// What the program was started with that a shortcut must keep, such as the folders of this game.
        std::vector<std::string> arguments;
        /// The data folder as this copy holds it, which the pictures that the game hands over lie in.
        engine::Folder data = {};
    };

    Services(Settings settings, Dialogs& dialogs, std::function<void(bool saved)> pictureDidSave);

    /// The bridge. The game is in the middle of a frame here, so the call is only noted.
    bool receive(const BridgeCall& call);

    /// Between frames: carries out what was noted.
    void carryOut();

    bool wantsToQuit() const { return quit_; }

private:
    void saveToAlbum(const std::filesystem::path& picture);
    void mail(const std::filesystem::path& picture);
    void checkOnMailers();
    void addShortcut();

    Settings settings_;
    Dialogs& dialogs_;
    std::function<void(bool)> pictureDidSave_;
    std::vector<BridgeCall> waiting_;
    std::vector<pid_t> mailers_;
    bool quit_ = false;
};

}  // namespace host
