/*
 * Lists the game's screens as recipes and walks a player to any of them. A visit goes back to a
 * reset title, runs the recipe's `prepare`, lets a frame pass, makes the scene and puts it on the
 * stack, waits out the warm-up and then runs `begin`. The `play` functions are separate: the
 * caller feeds them a frame number and they only send input or adjust the running game. Recipes
 * share state through the game's singleton, its globals and the scene on stage, so the order of
 * these steps matters.
 */
#include "tests/support/Screens.h"

#include "Classes/draw/DrawScene.h"
#include "Classes/frame/GameSharedService.h"
#include "Classes/minigames/birdfly/BirdFlyGameLayer.h"
#include "Classes/minigames/jump/Jumper.h"
#include "Classes/minigames/shell/GameList.h"
#include "Classes/minigames/shell/MiniGameMainPage.h"
#include "Classes/minigames/shell/MiniGamePause.h"
#include "Classes/minigames/shell/MiniGameReminder.h"
#include "Classes/salon/flow/MRB_SelectLevelScene.h"
#include "Classes/salon/flow/MRB_SelectLevelTipLayer.h"
#include "Classes/salon/flow/MRB_StartScene.h"
#include "Classes/salon/flow/display/MRB_DisplayScene.h"
#include "Classes/salon/hand/doctor/MRB_HandOperateScene.h"
#include "Classes/salon/hand/microscope/MRB_MicroscopeOperateScene.h"
#include "Classes/salon/hand/microscope/MRB_MicroscopeTestScene.h"
#include "Classes/salon/hand/spa/MRB_BeautyNailScene.h"
#include "Classes/salon/hand/spa/MRB_HandSpaScene.h"
#include "Classes/salon/ornament/closeup/MRB_OranmentAniNailScene.h"
#include "Classes/salon/ornament/closeup/MRB_OranmentNailScene.h"
#include "Classes/salon/ornament/overview/MRB_OranamentAniFootScene.h"
#include "Classes/salon/ornament/overview/MRB_OranmentFootScene.h"
#include "Classes/salon/petspa/MRB_AniSpaScene.h"
#include "Classes/salon/petspa/MRB_BeautyAniNailScene.h"

using host::Player;
using Play = std::function<void(Player&, int)>;
using namespace std::chrono_literals;

namespace {

GameSharedService& shared() {
    return *GameSharedService::getGameInstance();
}

/// Strokes of two seconds in a figure of eight, at about 25 points a frame, with a tool or a bare finger.
Play scribble(std::string tool = "") {
    // A stroke lasts 120 frames: down on frame 0, moves on 1 to 118, up on 119. The tool is looked
    // for anew at each press, and when it can't be grabbed the stroke starts on the curve with a
    // bare finger.
    return [tool](Player& child, int frame) {
        const float t = 0.15f * static_cast<float>(frame);
        const Point at{160 + 100 * std::sin(t), 220 + 70 * std::sin(2 * t)};
        if (frame % 120 == 119) {
            child.up(at);
        } else if (frame % 120 > 0) {
            child.move(at);
        } else {
            child.down(child.canGrab(tool) ? host::Spot{tool}.grip() : at);
        }
    };
}

/// Taps and short swipes all over the lower part of the screen, while the device rocks.
void fidget(Player& child, int frame) {
    // The number stays the same for 20 frames, so press, swipe and release share one spot. The
    // remainders keep the spots in bounds while they wander: tap 4 lands at x = 40 + 280 % 240 =
    // 80 and y = 60 + 360 % 250 = 170.
    const int tap = frame / 20;
    const Point at{40 + 70 * tap % 240, 60 + 90 * tap % 250};
    if (frame % 20 == 0) child.down(at);
    if (frame % 20 == 5) child.move(at + Point{tap % 2 ? 40 : -40, 0});
    if (frame % 20 == 10) child.up(at);
    child.tilt(0.3f * std::sin(0.05f * static_cast<float>(frame)), -1, 0);
}

/// No real flight lasts ten minutes, so this bird is held up, spared the thunder and given time.
void flyForEver(Player& child, int frame) {
    using enum BirdFlyElement::Kind;
    auto* bird = child.find<Bird>();
    if (bird->y() < 200) bird->flap();
    for (auto* element : child.all<BirdFlyElement>()) {
        // Put back above the bird in every frame, so that a dark cloud never comes down to it
        // however far the game has moved it.
        if (element->kind() == darkCloud) element->setY(bird->y() + 150);
    }
    if (frame % 90 == 0) child.find<BirdFlyGameLayer>()->onPickUp(BirdFlyElement::create(heart));
}

/// Sways from side to side, and is lifted at a pace that makes the sky last ten minutes.
void climbForEver(Player& child, int frame) {
    // Only a jump under way is slowed; at other times the game's own speed stands.
    if (auto* jumper = child.find<Jumper>(); jumper->isJumping()) jumper->speed.y = 1.5f;
    child.tilt(0.3f * std::sin(0.05f * static_cast<float>(frame)), -1, 0);
}

/// A close-up needs the nails that its overview makes.
auto withNailFrom(Scene* (*overview)()) {
    // Gives a `prepare` step that leaves the overview on stage, with the nail chosen, for the
    // close-up to be made from.
    return [overview](Player& child) {
        child.open(overview());
        shared().selectedNailIndex = 3;
    };
}

auto withGamePicked(int id) {
    return [id](Player& child) {
        stage().push(MiniGameMainPage::scene(4, false));
        // The chooser needs this frame to come on stage before a game is pushed over it. Ids count
        // from 1, so game 1 takes its target from `target[0]`.
        child.tick();
        globle_GameId = id;
        targetScore = target[id - 1];
    };
}

Screen miniGame(std::string name, int id, host::Seconds warmUp = 4.1s, Play play = fidget) {
    return {std::move(name), [id] { return sceneOfGame(id); }, play, withGamePicked(id), true, warmUp};
}

/// One that waits for a first tap.
Screen tapGame(std::string name, int id, Play play) {
    Screen screen = miniGame(std::move(name), id, 0.5s, play);
    screen.begin = [](Player& child) { child.tap(windowSize().center()); };
    return screen;
}

// Needs the hand spa on stage, because the display is built from the parent of the node that shows
// the body there. `inHandSpa` has to run first.
Scene* handSpaDisplay() {
    shared().lastPassedLevel = 1;
    return MRB_DisplayScene::scene(host::bestNodeShowing("body_body_1.png")->parent(), nullptr, nullptr);
}

Scene* doodleScreen() {
    ResultDisplay* display = nullptr;
    // Keeps the first display that the walk meets and passes over later ones. The doodle's
    // `prepare` has put one on stage by then.
    stage().forEachNode([&](Node& node) {
        if (!display) display = dynamic_cast<ResultDisplay*>(&node);
    });
    return PalvokDraw::DrawScene::scene(display);
}

void inHandSpa(Player& child) {
    child.open(MRB_HandSpaScene::scene());
}

void drawThenTakeEraser(Player& child) {
    // The strokes come first, so that the tool picked next has a drawing to work on.
    child.drag(Point{40, 100}).stride(50).sweep({40, 100, 240, 240}, 30);
    child.tap("draw_xp.png");
}

Screen doodle(std::string name, std::function<void(Player&)> begin = {}) {
    const auto onDisplay = [](Player& child) {
        inHandSpa(child);
        child.open(handSpaDisplay());
    };
    return {std::move(name), doodleScreen, scribble(), onDisplay, true, 1s, begin};
}

}  // namespace

const std::vector<Screen>& allScreens() {
    // Built once, at the first call. The entries hold functions and touch no scene or setting
    // until a visit runs them, so the list can be read before a game is running.
    static const std::vector<Screen> screens{
        {"Title", MRB_StartScene::scene},
        {"Map", MRB_SelectLevelScene::scene, {}, [](Player&) { settings().setInt("LevelIndexCarIn", 6); }},
        {"Card", [] { return MRB_SelectLevelTipLayer::scene(1); }},
        {"HandSpa", MRB_HandSpaScene::scene, scribble("tool_fz.png")},
        {"Fingernail", MRB_BeautyNailScene::scene, scribble("tool_qsp.png"),
         withNailFrom(MRB_HandSpaScene::scene)},
        {"HandOrnaments", MRB_OranmentFootScene::scene},
        {"NailPolish", MRB_OranmentNailScene::scene, scribble("tool_zjy_5.png"),
         withNailFrom(MRB_OranmentFootScene::scene)},
        {"HandDoctor", MRB_HandOperateScene::scene, scribble("bingkuai.png")},
        {"Fingertips", MRB_MicroscopeOperateScene::scene},
        {"Microscope", MRB_MicroscopeTestScene::scene, scribble("moshabang.png"),
         [](Player& child) {
             child.open(MRB_MicroscopeOperateScene::scene());
             shared().selectedFingertip = 0;
         },
         true},
        {"PetSpa", MRB_AniSpaScene::scene, scribble("spa_tool_fz.png"),
         [](Player&) { shared().aniSpaStep = 2; }},
        {"ClawClipping", MRB_BeautyAniNailScene::scene, scribble("spa_tool_zjj_1.png"),
         withNailFrom(MRB_AniSpaScene::scene)},
        {"PawOrnaments", MRB_OranamentAniFootScene::scene},
        {"ClawPolish", MRB_OranmentAniNailScene::scene, scribble("tool_zjy_5.png"),
         withNailFrom(MRB_OranamentAniFootScene::scene)},
        {"Display", handSpaDisplay, {}, inHandSpa},
        doodle("Doodle"),
        doodle("Eraser", drawThenTakeEraser),
        {"Chooser", [] { return MiniGameMainPage::scene(4, false); }, scribble(), {}, true},
        {"HowToPlay", [] { return MiniGameReminder::scene(1); }, {}, withGamePicked(1), true},
        miniGame("OddPictureOut", 1),
        miniGame("CardMemory", 2),
        miniGame("Sorting", 3),
        miniGame("WhackAMole", 4),
        miniGame("Fishing", 7),
        tapGame("Jumper", 5, climbForEver),
        tapGame("BirdFlight", 6, flyForEver),
        miniGame("BrickBreaker", 8, 0.1s),
        {"Pause",
         MiniGamePause::scene,
         {},
         [](Player& child) {
             // Builds the stack that a pause belongs on: title, chooser, game. The game comes on
             // stage with the frame that `approach` lets pass, and the pause is then pushed over
             // it.
             withGamePicked(1)(child);
             stage().push(sceneOfGame(1));
         },
         true},
    };
    return screens;
}

void returnToTitle(Player& child) {
    while (stage().depth() > 1) stage().pop();
    // Reset before the title is made, so that the title starts from the cleared state.
    shared().resetAll();
    child.open(MRB_StartScene::scene());
}

void Screen::approach(Player& child) const {
    returnToTitle(child);
    if (prepare) prepare(child);
    // Whatever `prepare` opened or pushed is on stage after this frame, where `make` can search
    // it. `prepare` runs after the reset, or the values it sets would be wiped.
    child.tick();
}

void Screen::enter() const {
    // `make()` runs before the stack changes, so the scene that it draws on, such as the hand spa
    // or the display, is still there, even when it is about to be replaced.
    pushed ? stage().push(make()) : stage().replace(make());
}

void Screen::visit(Player& child) const {
    approach(child);
    enter();
    child.wait(warmUp);
    if (begin) begin(child);
}
