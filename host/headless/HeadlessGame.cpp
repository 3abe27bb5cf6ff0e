/*
 * Runs the game inside this process on an offscreen surface, one frame for each tick. The
 * constructor settles the folders, makes the GL context current and then launches the library,
 * which needs that context. What the game does comes back by two ways into the same events: its
 * bridge calls through answer, and its logs, sounds and missing items through the witness that the
 * recorder replaces while the game lives.
 */
#include "host/headless/HeadlessGame.h"
#include "host/memory/LargeBlocks.h"

#include <stdexcept>

#include "engine/core/Print.h"
#include "engine/render/Renderer.h"
#include "host/album/Album.h"

using namespace engine;

namespace host {
namespace {

bool aGameIsRunning = false;

using Hook = std::function<void(std::string_view)>;

// The hook keeps a reference to the record, so the record must outlive it. That is why events_ is
// declared before recorder_. Emptying the events with takeEvents leaves the vectors in place, so
// recording goes on.
Hook recording(std::vector<std::string>& record, Hook next) {
    return [&record, next](std::string_view text) {
        record.emplace_back(text);
        if (next) next(text);
    };
}

void logToStandardError(std::string_view line) {
    print(Stream::error, "{}\n", line);
}

}  // namespace

std::filesystem::path builtPackage() {
    return SALON_PACKAGE_DIR;
}

HeadlessGame::Recorder::Recorder(Events& events) : before_(witness()) {
    // Tests and claims the flag in one step. When this throws, the destructor does not run, so the
    // game already running keeps both its witness and its claim.
    if (std::exchange(aGameIsRunning, true)) throw std::logic_error("only one game can run at a time");
    // Log lines go to standard error when nobody listened before. The other kinds are then only
    // recorded.
    witness() = {
        .logged = recording(events.log, before_.logged ? before_.logged : logToStandardError),
        .missing = recording(events.missing, before_.missing),
        .soundPlayed = recording(events.sounds, before_.soundPlayed),
        .soundStopped = recording(events.stoppedSounds, before_.soundStopped),
    };
}

HeadlessGame::Recorder::~Recorder() {
    witness() = before_;
    aGameIsRunning = false;
}

HeadlessGame::HeadlessGame(LaunchOptions options) : options_(std::move(options)) {
    requirePackage(options_.packageDir);
    // The temporary folder is a member, so it lasts as long as the game and serves its restarts
    // too.
    if (options_.dataDir.empty()) options_.dataDir = temporaryData_.emplace().path();
    options_.dataDir = std::filesystem::absolute(options_.dataDir);
    // A folder that cannot be made is the game's to cope with, as on any host.
    if (options_.hostHoldsFolder) folder_.emplace(options_.dataDir, HeldFolder::Making::whereMissing);
    removeAbandonedAlbumDrafts(albumDir());

    surface_.emplace(options_.size.width, options_.size.height);
    giveLargeBlocksBack();  // now that the driver has made its own start
    shutDown();  // whatever used the engine earlier in this process must leave nothing to this game
    launch();
}

// Members are then destroyed in reverse order: the library goes while its GL context and data
// folder are still there, and the recorder goes after them, so it also hears the shutdown.
HeadlessGame::~HeadlessGame() {
    chance::fixSeed({});
}

void HeadlessGame::launch() {
    library_.emplace(GameConfiguration{options_.packageDir, options_.dataDir, options_.language},
                     [this](const BridgeCall& call) { return answer(call); });
    audio().runSilently();
    chance::fixSeed(options_.seed);
    // The settings are taken out of the options as they are stored, so a restart does not write
    // them again over what the game has saved since. The seed stays and is fixed anew at each
    // launch.
    for (const auto& [key, value] : std::exchange(options_.stored, {})) {
        const bool* flag = std::get_if<bool>(&value);
        flag ? settings().setBool(key, *flag) : settings().setInt(key, std::get<int>(value));
    }
    library_->init(options_.size.width, options_.size.height);
    tick();
}

void HeadlessGame::restart() {
    // The old library is shut down completely before the new one is built. The surface, the held
    // folder and the recorded events carry over.
    library_.reset();
    launch();
}

void HeadlessGame::loseContext() {
    pause();
    // emplace destroys the old surface and its context before it makes the new one, so nothing
    // uploaded to the old context survives.
    surface_.emplace(options_.size.width, options_.size.height);
    library_->init(options_.size.width, options_.size.height);
    resume();
}

void HeadlessGame::tick(int frames) {
    for (int frame = 0; frame < frames; ++frame) library_->render(/*paint=*/false);
}

void HeadlessGame::tickAndPaint() {
    library_->render(/*paint=*/true);
    surface_->finish();
}

void HeadlessGame::touch(NativeTouchPhase phase, Point point, int finger) {
    // The library takes pixels, while callers give points of the window.
    const Point pixel = stage().windowToPixel(point);
    library_->touch(phase, finger, pixel.x, pixel.y);
}

bool HeadlessGame::answer(const BridgeCall& call) {
    events_.host.push_back(call.toString());
    // The reply is given before the bridge call returns. With refuses, the test stops at the first
    // half, so no file is copied and the game is told false. With neverAnswers it is told nothing.
    if (call.method == "saveToAlbumWithFile" && album_ != Album::neverAnswers) {
        library_->pictureDidSave(album_ == Album::saves && saveToAlbum(call.text()));
    }
    return call.method == "canShare";
}

bool HeadlessGame::saveToAlbum(const std::filesystem::path& picture) {
    try {
        // Without a folder held by this host, an empty Folder is passed instead.
        copyIntoAlbum(picture, folder_ ? folder_->folder() : Folder{}, albumDir());
        return true;
    } catch (const std::filesystem::filesystem_error& error) {
        logLine("The picture was not saved: {}", error.what());
        return false;
    }
}

std::optional<Settings::Value> HeadlessGame::stored(std::string_view key) const {
    return settings().find(key);
}

Image HeadlessGame::screenshot() {
    // Ticks paint nothing, so the surface may still show an older frame.
    stage().paint();
    Image image{options_.size.width, options_.size.height};
    surface_->readPixels(image.pixels);
    return image;
}

void HeadlessGame::shot(const std::filesystem::path& file) {
    if (!screenshot().savePng(std::filesystem::absolute(file), Image::Alpha::drop)) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

Stats HeadlessGame::stats() {
    // Painting first makes the draw calls those of the scene as it is now.
    stage().paint();
    return {Object::liveCount(), renderer().textureBytes(), renderer().drawCallsOfLastFrame()};
}

}  // namespace host
