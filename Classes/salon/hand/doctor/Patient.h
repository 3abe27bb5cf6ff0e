// The boy of the hand doctor and the microscope, who blinks, smiles and winces. He keeps his own timers, so
// he sits still once a result display has taken him over.
#pragma once

#include "Classes/Prelude.h"

class Patient : public Sprite {
public:
    /// In his place behind the desk, and blinking.
    static Patient* create();

    /// Starts blinking, every three to five seconds.
    void playZhengChangAction();
    /// Smiles for a second.
    void playSmileAnimation();
    /// Winces until he is told to stop.
    void playTongkuAnimation();
    /// Leaves him with his everyday face, not even blinking.
    void stopAllAnimation();
    /// Back to the everyday face and the blinking.
    void relax();

private:
    /// Builds him the first time; after that it only resets his eyes and mouth.
    void createBoy();
    void playZhayanAnimation();
    void scheduleZhengChang() { createBoy(); }
    void scheduleSmile();
    Sprite* addPart(std::string_view file, Point fromTopLeft, int z);

    Sprite* eyesSprite = nullptr;
    Sprite* mouthSprite = nullptr;
};
