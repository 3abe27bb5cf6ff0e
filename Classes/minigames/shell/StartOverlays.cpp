/*
 * Holds a game back behind a modal until a countdown ends or the screen is touched, then removes
 * the overlay and calls goStart(). The countdown is a chain in which each step animates one
 * picture and its last action calls the next step. The tap overlay looks at the modal on every
 * update instead. Both end in actionEndCallback.
 */
#include "Classes/minigames/shell/StartOverlays.h"

#include "Classes/frame/RXAD.h"
#include "Classes/minigames/shell/ShellParts.h"

namespace {

constexpr const char* kBeep = "Common_countdown.mp3";

}  // namespace

bool StartOverlay::init(MiniGameCountDownFinishedDelegate* game) {
    RXAD::showAD(true);
    delegate = game;
    // The overlays put their pictures on this modal, so their own init has to call this one first.
    modal = shell::addModal(this);
    return true;
}

void StartOverlay::actionEndCallback() {
    close();
    if (delegate) delegate->goStart();
}

Scene* MiniGameCountDownLayer::scene(MiniGameCountDownFinishedDelegate* delegate) {
    return shell::wrapped(build<MiniGameCountDownLayer>(delegate), 1);
}

bool MiniGameCountDownLayer::init(MiniGameCountDownFinishedDelegate* game) {
    if (!StartOverlay::init(game)) return false;
    number = modal->add(Sprite::create());
    number->setPosition(kMiniGameSizeDevice.center());
    count("daojishi_3.png", kBeep, &MiniGameCountDownLayer::action3Callback);
    return true;
}

void MiniGameCountDownLayer::action3Callback() {
    count("daojishi_2.png", kBeep, &MiniGameCountDownLayer::action2Callback);
}

void MiniGameCountDownLayer::action2Callback() {
    count("daojishi_1.png", kBeep, &MiniGameCountDownLayer::action1Callback);
}

void MiniGameCountDownLayer::action1Callback() {
    // GO is a full step as well: the game starts when it has faded out, not when it appears.
    count("GO.png", "Common_countdown_go.mp3", &MiniGameCountDownLayer::actionEndCallback);
}

void MiniGameCountDownLayer::count(std::string_view image, std::string_view sound, Step next) {
    number->setTexture(MiniGameUtil::getUICommonPath(image));
    // The same sprite serves every step, and the step before left it at scale 1.5 and fully
    // transparent. Without both resets the next picture would stay invisible.
    number->setScale(0.5f);
    number->setOpacity(255);
    audio().playEffect(sound);
    // Growing and fading run side by side for one second, so three numbers and GO take about four
    // seconds.
    number->run(sequence(together(scaleTo(1, 1.5f), fadeOut(1)), call(this, next)));
}

Scene* MiniGameTapLayer::scene(MiniGameTapLayerFinishedDelegate* delegate) {
    return shell::wrapped(build<MiniGameTapLayer>(delegate), 1);
}

bool MiniGameTapLayer::init(MiniGameTapLayerFinishedDelegate* game) {
    if (!StartOverlay::init(game)) return false;
    modal->setOpacity(128);
    shell::addPicture(modal, "shouzhi1.png", kMiniGameSizeDevice.center())
        ->run(forever(animate(0.1f, {MiniGameUtil::getUICommonPath("shouzhi1.png"),
                                     MiniGameUtil::getUICommonPath("shouzhi2.png")})));
    // The tap is noticed only in update(), so without this the game would never start.
    startUpdates();
    return true;
}

void MiniGameTapLayer::update() {
    if (modal->wasTouched()) actionEndCallback();
}
