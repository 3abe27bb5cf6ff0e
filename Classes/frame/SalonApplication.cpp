#include "Classes/frame/SalonApplication.h"

#include "Classes/frame/GameSharedService.h"
#include "Classes/frame/HostBridge.h"
#include "Classes/frame/RXAD.h"
#include "Classes/frame/RXSharers.h"
#include "Classes/frame/RXSpread.h"
#include "Classes/salon/flow/MRB_StartScene.h"
#include "Classes/toolkit/support/download/QBCacheManager.h"
#include "Classes/toolkit/ui/QBUtilities.h"

namespace {

constexpr float kDesignWidth = 320;
constexpr const char* kMusic = "game.mp3";
constexpr float kMusicVolume = 0.2f;
constexpr std::array kFirstEffects{"sub_button.wav", "main_button.wav", "xguang.mp3"};
constexpr const char* kLaunchCountKey = "APP_LAUNCH_COUNT";

/// What the game writes into its folder, as each writer names it, and so all that a draft left there can be
/// the draft of.
constexpr std::array kWrittenFiles{Settings::kWrittenFiles, QBUtilities::kPictureFiles,
                                   QBSupports::QBCacheManager::kCachedFiles, HeldFolder::kNotePattern};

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

    dataFolder().removeAbandonedDrafts(kWrittenFiles);
    RXSharers::removePicturesNoLongerAwaited();
    // A child whose progress is not kept must hear of it, from the host, once.
    settings().onFirstFailedFlush([] { cannotSaveProgressJNI(dataFolder().path().c_str()); });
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
