/*
 * Drives SDL_mixer: opens the device, loads each sound on first use and keeps it by path until the
 * mixer is destroyed. Playing goes through the same maps as preloading, so a preload only moves
 * the wait to an earlier moment. A `Mixer` is made only after the device has opened, so the other
 * methods do not check for one.
 */
#include "engine/audio/Mixer.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;

template <class Sound, class Load>
Sound* loadOnce(std::map<std::string, Sound*>& loaded, const std::string& path, Load load) {
    // A new path starts as null and stays so if loading fails, so a damaged file is neither read
    // nor logged a second time.
    const auto [entry, isNew] = loaded.try_emplace(path);
    if (isNew) {
        entry->second = load(path.c_str());
        if (!entry->second) logLine("Damaged sound {}: {}", path, Mix_GetError());
    }
    return entry->second;
}

/// The file is ours to close: the mixer would leave a damaged one open.
Mix_Chunk* readEffect(const char* path) {
    SDL_RWops* file = SDL_RWFromFile(path, "rb");
    if (!file) return nullptr;
    Mix_Chunk* effect = Mix_LoadWAV_RW(file, SDL_FALSE);
    SDL_RWclose(file);
    return effect;
}

}  // namespace

std::unique_ptr<Mixer> Mixer::open(int voices) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // signals are the host's business
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!started || Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) != 0) {
        logLine("No sound: {}", SDL_GetError());
        // Balances the `SDL_InitSubSystem` that succeeded before the device failed to open.
        if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // One channel for each voice, so a voice number serves directly as the channel number.
    Mix_AllocateChannels(voices);
    return std::unique_ptr<Mixer>{new Mixer};
}

Mixer::~Mixer() {
    // Undoes `open` in reverse: the sounds go while the device is still open, and the subsystem
    // goes last.
    for (const auto& [path, music] : music_) Mix_FreeMusic(music);
    for (const auto& [path, effect] : effects_) Mix_FreeChunk(effect);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Music* Mixer::loadMusic(const std::string& path) {
    return loadOnce(music_, path, Mix_LoadMUS);
}

Mix_Chunk* Mixer::loadEffect(const std::string& path) {
    return loadOnce(effects_, path, readEffect);
}

void Mixer::playMusic(const std::string& path, bool loop) {
    // For music -1 repeats without end and 1 plays once, whereas the 0 in `playEffect` counts
    // extra rounds.
    if (Mix_Music* music = loadMusic(path)) Mix_PlayMusic(music, loop ? -1 : 1);
}

void Mixer::stopMusic() {
    Mix_HaltMusic();
}

void Mixer::holdMusic(bool held) {
    held ? Mix_PauseMusic() : Mix_ResumeMusic();
}

void Mixer::setMusicVolume(float volume) {
    // Adding a half rounds to the nearest step: 0.7 of 128 is 89.6, which becomes 90 instead of
    // 89.
    Mix_VolumeMusic(static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f));
}

void Mixer::playEffect(int voice, const std::string& path) {
    if (Mix_Chunk* effect = loadEffect(path)) Mix_PlayChannel(voice, effect, 0);
}

void Mixer::stopEffect(int voice) {
    Mix_HaltChannel(voice);
}

}  // namespace engine
