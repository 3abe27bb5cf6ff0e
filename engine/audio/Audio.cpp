/*
 * Plays package files through a `Mixer` that is opened on first need, and keeps its own record of
 * the music state and of which effect holds which voice. A play request for a file in the package
 * updates that record and tells the witness before it turns to the mixer, so both come out the
 * same with no device.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"
#include "engine/storage/Package.h"

namespace engine {
namespace {

bool inPackage(std::string_view file) {
    if (package().exists(file)) return true;
    package().reportMissing(file);
    return false;
}

void tellPlayed(std::string_view file) {
    if (witness().soundPlayed) witness().soundPlayed(file);
}

}  // namespace

Audio::Audio() = default;
Audio::~Audio() = default;

Mixer* Audio::mixer() {
    // The flag is set before the attempt, so a failed open is not tried again: `mixer_` stays
    // null, which callers test for.
    if (!std::exchange(deviceTried_, true)) mixer_ = Mixer::open(kVoices);
    return mixer_.get();
}

void Audio::preloadMusic(std::string_view file) {
    if (inPackage(file) && mixer()) mixer()->loadMusic(package().path(file));
}

void Audio::playMusic(std::string_view file, bool loop) {
    if (!inPackage(file)) return;
    music_ = MusicState::playing;
    tellPlayed(file);
    if (mixer()) mixer()->playMusic(package().path(file), loop);
}

void Audio::stopMusic() {
    music_ = MusicState::stopped;
    if (mixer()) mixer()->stopMusic();
}

void Audio::pauseMusic() {
    if (music_ != MusicState::playing) return;
    music_ = MusicState::paused;
    if (mixer()) mixer()->holdMusic(true);
}

void Audio::resumeMusic() {
    if (music_ != MusicState::paused) return;
    music_ = MusicState::playing;
    if (mixer()) mixer()->holdMusic(false);
}

void Audio::setMusicVolume(float volume) {
    musicVolume_ = volume;
    if (mixer()) mixer()->setMusicVolume(volume);
}

void Audio::preloadEffect(std::string_view file) {
    if (inPackage(file) && mixer()) mixer()->loadEffect(package().path(file));
}

SoundId Audio::playEffect(std::string_view file) {
    // Voices take turns, so a new effect only ever cuts off the oldest one.
    const SoundId id = ++lastId_;
    // A missing file uses up an id but takes no voice, so stopping that id later does nothing.
    if (!inPackage(file)) return id;
    // Ids 1 and 33 both fall on voice 1, so 33 takes over the record of 1.
    voices_[id % kVoices] = {id, std::string{file}};
    tellPlayed(file);
    if (mixer()) mixer()->playEffect(id % kVoices, package().path(file));
    return id;
}

void Audio::stopEffect(SoundId id) {
    // Once 33 has voice 1, stopping 1 finds another id there and leaves it alone. Id 0 would match
    // an unused voice, and a negative one would index outside the array.
    if (id > 0 && voices_[id % kVoices].id == id) silence(id % kVoices);
}

void Audio::stopAllEffects() {
    for (int voice = 0; voice < kVoices; ++voice) {
        if (voices_[voice].id != 0) silence(voice);
    }
}

void Audio::silence(int voice) {
    // The witness needs the file name, so it is told before the record is cleared.
    if (witness().soundStopped) witness().soundStopped(voices_[voice].file);
    voices_[voice] = {};
    if (mixer()) mixer()->stopEffect(voice);
}

}  // namespace engine
