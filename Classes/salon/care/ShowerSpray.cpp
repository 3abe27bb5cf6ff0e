/*
 * Shows water particles and replays the shower sound every four seconds. waterParticle doubles as
 * the on switch: turnOn fills it, and turnOff returns early when it is null and otherwise stops
 * sound and timer before clearing it.
 */
#include "Classes/salon/care/ShowerSpray.h"

namespace {
constexpr double kSoundSeconds = 4.0;
constexpr std::string_view kSoundTimer = "showerSound";
}  // namespace

void ShowerSpray::turnOn() {
    waterEffect();
    scheduleShowerMusic();
    every(kSoundSeconds, kSoundTimer, &ShowerSpray::scheduleShowerMusic);
}

void ShowerSpray::turnOff() {
    if (!waterParticle) return;
    audio().stopAllEffects();
    audio().stopEffect(showerSoundId);
    stopTimer(kSoundTimer);
    waterParticle->removeFromParent();
    waterParticle = nullptr;
}

void ShowerSpray::waterEffect() {
    waterParticle = add(Particles::create("water.plist"));
    waterParticle->setRemovesWhenFinished(true);
}

void ShowerSpray::scheduleShowerMusic() {
    showerSoundId = audio().playEffect("shower.mp3");
}
