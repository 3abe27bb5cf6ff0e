// The boy's face and its animations.
#include "Classes/salon/hand/doctor/Patient.h"

#include "Classes/salon/hand/doctor/Clinic.h"

namespace {

// The top left corners of his parts, in art pixels from the top left corner of his picture.
constexpr Point kHairCorner{150, 8};
constexpr Point kEyesCorner{280, 330};
constexpr Point kMouthCorner{378, 526};

constexpr float kFaceFrameSeconds = 0.2f;
constexpr const char* kOpenEyes = "boy1_eye_1.png";
constexpr const char* kCalmMouth = "boy1_mouth_1.png";

}  // namespace

// The picture must be loaded before the boy is placed, because his position depends on its height.
Patient* Patient::create() {
    auto* boy = make<Patient>();
    boy->createBoy();
    boy->setPosition({0.25f * kDesignSize.width, 0.05f * boy->height()});
    boy->playZhengChangAction();
    return boy;
}

void Patient::createBoy() {
    // The eyes and mouth are created together, so testing one is enough to tell a reset from the
    // first call.
    if (eyesSprite) {
        eyesSprite->setTexture(kOpenEyes);
        mouthSprite->setTexture(kCalmMouth);
        return;
    }
    showFile("boy1.png");
    setAnchor({0, 0});
    addPart("boy1_hair.png", kHairCorner * sizeScale, 10);
    eyesSprite = addPart(kOpenEyes, kEyesCorner * clinic::artScale(), 1);
    mouthSprite = addPart(kCalmMouth, kMouthCorner * clinic::artScale(), 1);
}

// Anchored at its top left corner, with y counted from the top: in a picture 800 high, a part at
// {280, 330} goes to {280, 470}.
Sprite* Patient::addPart(std::string_view file, Point fromTopLeft, int z) {
    return addSprite(this, file, {fromTopLeft.x, height() - fromTopLeft.y}, z, {0, 1});
}

void Patient::playZhengChangAction() {
    // The interval of 3, 4 or 5 seconds is drawn once per start, and holds until the blinking is
    // started anew.
    every(chance::next48() % 3 + 3, "blink", &Patient::playZhayanAnimation);
}

void Patient::playZhayanAnimation() {
    eyesSprite->run(animate(kFaceFrameSeconds, {kOpenEyes, "boy1_eye_5.png", "boy1_eye_6.png", kOpenEyes}));
    // The four frames take 0.8 s, so the reset after 1 s doesn't cut the blink short.
    after(1, "end of blink", &Patient::scheduleZhengChang);
}

void Patient::playSmileAnimation() {
    stopAllAnimation();
    mouthSprite->setTexture("boy1_mouth_2.png");
    eyesSprite->setTexture("boy1_eye_2.png");
    after(1, "end of smile", &Patient::scheduleSmile);
}

void Patient::scheduleSmile() {
    createBoy();
    playZhengChangAction();
}

// No timer ends this; it goes on until relax(), stopAllAnimation() or a smile replaces it.
void Patient::playTongkuAnimation() {
    stopAllAnimation();
    eyesSprite->run(forever(animate(kFaceFrameSeconds, {"boy1_eye_3.png", "boy1_eye_4.png"})));
    mouthSprite->setTexture("boy1_mouth_3.png");
}

void Patient::stopAllAnimation() {
    // The eyes' actions must stop before createBoy() resets the pictures, or a running animation
    // would put its next frame over the open eyes.
    eyesSprite->stopActions();
    stopTimer("blink");
    createBoy();
}

void Patient::relax() {
    stopAllAnimation();
    playZhengChangAction();
}
