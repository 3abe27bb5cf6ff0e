#include "Classes/frame/SalonApplication.h"

#include "Classes/frame/GameSharedService.h"
#include "Classes/frame/HostBridge.h"
#include "Classes/frame/RXAD.h"
#include "Classes/frame/RXSpread.h"
#include "Classes/salon/flow/MRB_StartScene.h"

namespace {

constexpr float kDesignWidth = 320;
constexpr const char* kMusic = "game.mp3";
constexpr float kMusicVolume = 0.2f;
constexpr std::array kFirstEffects{"sub_button.wav", "main_button.wav", "xguang.mp3"};
constexpr const char* kLaunchCountKey = "APP_LAUNCH_COUNT";

/// What the game writes into its folder, and so all that a draft left there can be the draft of.
constexpr std::array kWrittenFiles{
    R"(settings\.xml(\.damaged[0-9]*)?)",  // the store, and the damaged ones kept aside
    R"(-?[0-9]+\.png)",                    // the pictures for the album, by their number
    R"(screen\.png)",                      // the picture for mail
    R"([0-9a-f]{32})",                     // downloads, by the digest of their address
    R"(open\.window)",                     // where the desktop's window is, for a second copy
};

void startSound() {
    audio().preloadMusic(kMusic);
    for (const char* effect : kFirstEffects) audio().preloadEffect(effect);
    audio().playMusic(kMusic, /*loop=*/true);
    audio().setMusicVolume(kMusicVolume);
}

}  // namespace

void SalonApplication::launch() {
    RXAD::loadAD();
    RXSpread::saveStartGameFlurryEvent();

    // The window takes the screen's shape, so nothing is cut off or stretched; the scenes fit themselves in.
    const Size surface = stage().surfaceSize();
    stage().setWindowSize({kDesignWidth, kDesignWidth * surface.height / surface.width});

    chance::seedWithClock();
    startSound();

    files().removeAbandonedDrafts(kWrittenFiles);
    // A child whose progress is not kept must hear of it, from the host, once.
    settings().onFirstFailedFlush([] { cannotSaveProgressJNI(files().writableFolder().c_str()); });
    settings().countUp(kLaunchCountKey);
    settings().flush();

    GameSharedService::getGameInstance()->justLaunched = true;
    stage().push(MRB_StartScene::scene());
    RXAD::cacheInterstritial();
}

void SalonApplication::enterBackground() {
    stage().pause();
    audio().pauseMusic();
}

// Music that the player switched off was stopped, not paused, so it stays silent.
void SalonApplication::enterForeground() {
    stage().resume();
    audio().resumeMusic();
}
