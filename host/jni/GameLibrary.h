// The game as a C++ host sees it: its JNI entries behind plain calls. Making one loads the library, and
// destroying it shuts the game down, so the GL context must outlive it.
#pragma once

#include "Classes/frame/NativeEntries.h"
#include "host/jni/HostVm.h"

#include <filesystem>
#include <optional>
#include <string>

namespace host {

/// A host's hold on the data folder, as it hands it to the game: its open descriptor, and what its lock
/// answered, 0 or the errno.
struct HandedFolder {
    int descriptor = -1;
    int lockError = 0;
};

struct GameConfiguration {
    std::filesystem::path packageDir;
    std::filesystem::path writableDir;
    std::string language;
    /// Nothing where the game is to open and lock the folder itself.
    std::optional<HandedFolder> heldFolder = std::nullopt;
};

/// The running program, from the system's table where there is one, or else from the name that it was
/// started by, found along PATH where it holds no slash.
std::filesystem::path runningProgram();
/// Notes the name that the program was started by, for runningProgram.
void noteProgramName(const char* argument0);

/// The package that the build puts beside the running program.
std::filesystem::path packageBesideProgram();

/// Throws std::runtime_error, with one line for the user, when the folder holds no package.
void requirePackage(const std::filesystem::path& folder);

class GameLibrary {
public:
    GameLibrary(const GameConfiguration& configuration, Bridge bridge);
    ~GameLibrary();

    void init(int width, int height);
    void render(bool paint);
    void touch(NativeTouchPhase phase, int finger, float x, float y);
    void tilt(float x, float y, float z);
    void key(NativeKey key);
    void pause();
    void resume();
    void pictureDidSave(bool saved);

    size_t localReferences() const { return vm_.localReferences(); }

private:
    HostVm vm_;
};

}  // namespace host
