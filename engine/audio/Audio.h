// The background music and the sound effects, by package name. Without a sound device all of it
// works as usual, silently.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Service.h"

namespace engine {

class Mixer;

/// Names one playing of an effect. It is positive, so 0 and -1 are free to mean "none".
using SoundId = int;

class Audio {
public:
    Audio();
    ~Audio();

    /// For hosts that only record sound: call before anything is loaded, and no device is opened.
    void runSilently() { deviceTried_ = true; }

    void preloadMusic(std::string_view file);
    void playMusic(std::string_view file, bool loop);
    void stopMusic();
    void pauseMusic();
    /// Continues only what `pauseMusic` paused: stopped music stays silent.
    void resumeMusic();
    void setMusicVolume(float volume);
    float musicVolume() const { return musicVolume_; }
    bool isMusicPlaying() const { return music_ == MusicState::playing; }

    void preloadEffect(std::string_view file);
    SoundId playEffect(std::string_view file);
    void stopEffect(SoundId id);
    void stopAllEffects();

private:
    enum class MusicState { stopped, playing, paused };
    struct Voice {
        SoundId id = 0;
        std::string file;
    };
    static constexpr int kVoices = 32;

    Mixer* mixer();
    void silence(int voice);

    std::unique_ptr<Mixer> mixer_;
    bool deviceTried_ = false;
    MusicState music_ = MusicState::stopped;
    float musicVolume_ = 1;
    std::array<Voice, kVoices> voices_;
    SoundId lastId_ = 0;
};

inline Audio& audio() {
    return service<Audio>();
}

}  // namespace engine
