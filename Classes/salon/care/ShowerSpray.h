// The water of a running shower, and its sound. Both spas hang one on their shower head.
#pragma once

#include "Classes/Prelude.h"

class ShowerSpray : public Node {
public:
    /// It starts turned off. The water comes from its position.
    static ShowerSpray* create() { return make<ShowerSpray>(); }

    void turnOn();
    /// Silences every sound effect, not only its own. Does nothing when it is off already.
    void turnOff();

private:
    void waterEffect();
    void scheduleShowerMusic();

    Ref<Particles> waterParticle;
    SoundId showerSoundId = 0;
};
