// An open sound device and the sounds loaded for it. Only `Audio` uses this.
#pragma once

#include <map>
#include <memory>
#include <string>

#include <SDL_mixer.h>

namespace engine {

class Mixer {
public:
    /// Null when there is no sound device, which is logged.
    static std::unique_ptr<Mixer> open(int voices);
    ~Mixer();

    /// Null for a damaged file, which is logged once.
    Mix_Music* loadMusic(const std::string& path);
    Mix_Chunk* loadEffect(const std::string& path);

    void playMusic(const std::string& path, bool loop);
    void stopMusic();
    void holdMusic(bool held);
    void setMusicVolume(float volume);

    void playEffect(int voice, const std::string& path);
    void stopEffect(int voice);

private:
    Mixer() = default;

    std::map<std::string, Mix_Music*> music_;
    std::map<std::string, Mix_Chunk*> effects_;
};

}  // namespace engine
