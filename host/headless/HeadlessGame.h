// The game without a window: launched on an offscreen surface and stepped by hand, with a record of all that
// it asks of its host. salon-drive is a shell over this, and `Player` adds eyes and hands for the tests.
//
// Input goes in through the library's JNI entries, as from any host. Positions are points of the window, y
// up.
#pragma once

#include <map>
#include <memory>
#include <optional>

#include "engine/Engine.h"
#include "engine/storage/HeldFolder.h"
#include "host/headless/OffscreenSurface.h"
#include "host/headless/TemporaryFolder.h"
#include "host/jni/GameLibrary.h"

namespace host {

/// In pixels.
struct ScreenSize {
    int width = 640;
    int height = 960;
};

/// Where the build put the pictures and sounds.
std::filesystem::path builtPackage();

struct LaunchOptions {
    ScreenSize size = {};
    std::filesystem::path dataDir = {};  ///< a temporary one when empty
    std::uint32_t seed = 1;
    std::string language = "en";
    std::map<std::string, engine::Settings::Value> stored = {};  ///< settings to store before the launch
    std::filesystem::path packageDir = builtPackage();
    /// Whether this host holds the data folder before the launch, as the desktop program does, or leaves
    /// the game to hold it itself, as a phone's host does.
    bool hostHoldsFolder = true;
};

/// What the game has done, oldest first.
struct Events {
    std::vector<std::string> host;  ///< such as "showAD(false)" or "logFlurryEvent(MiniGames)"
    std::vector<std::string> sounds;
    std::vector<std::string> stoppedSounds;
    std::vector<std::string> missing;
    std::vector<std::string> log;
};

struct Stats {
    std::size_t objects;
    std::size_t textureBytes;
    int drawCalls;
};

class HeadlessGame {
public:
    /// What the host does with a picture for the album.
    enum class Album { saves, refuses, neverAnswers };

    /// Launches the game and runs its first frame. A process has room for one at a time.
    explicit HeadlessGame(LaunchOptions options);
    ~HeadlessGame();

    /// Only this lets time pass. It paints nothing: whatever needs pixels paints for itself.
    void tick(int frames = 1);
    void tickAndPaint();

    // --- One event each. ---
    void touch(NativeTouchPhase phase, engine::Point point, int finger = 0);
    void tilt(float x, float y, float z) { library_->tilt(x, y, z); }
    void back() { library_->key(NativeKey::back); }
    void pause() { library_->pause(); }
    void resume() { library_->resume(); }

    /// Pauses, destroys the GL context, makes a new one, calls the init entry and resumes.
    void loseContext();
    /// Shuts the game down and launches it again on the same data folder.
    void restart();
    GameLibrary& library() { return *library_; }

    // --- What it has done. ---
    const Events& events() const { return events_; }
    Events takeEvents() { return std::exchange(events_, {}); }
    std::optional<engine::Settings::Value> stored(std::string_view key) const;
    const std::filesystem::path& dataDir() const { return options_.dataDir; }
    std::filesystem::path albumDir() const { return dataDir() / "album"; }
    void setAlbum(Album album) { album_ = album; }

    // --- How it looks now. ---
    engine::Image screenshot();
    /// Writes a PNG, or throws.
    void shot(const std::filesystem::path& file);
    Stats stats();

private:
    /// Records what the engine's witness hears, and passes it on to whoever was listening before.
    class Recorder {
    public:
        explicit Recorder(Events& events);
        ~Recorder();

    private:
        engine::Witness before_;
    };

    void launch();
    bool answer(const BridgeCall& call);
    bool saveToAlbum(const std::filesystem::path& picture);

    LaunchOptions options_;
    Events events_;
    Recorder recorder_{events_};
    Album album_ = Album::saves;
    std::optional<TemporaryFolder> temporaryData_;
    /// Held as the desktop program holds it, so that a second copy on the folder erases no progress, unless
    /// the game is left to hold it.
    std::optional<engine::HeldFolder> folder_;
    std::optional<OffscreenSurface> surface_;
    std::optional<GameLibrary> library_;
};

}  // namespace host
