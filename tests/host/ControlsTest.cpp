// The desktop as a phone: mouse, keys and the frame clock.
#include "host/desktop/Controls.h"
#include "host/desktop/FrameClock.h"

#include <gmock/gmock.h>

using namespace host;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using enum NativeTouchPhase;
using Event = Controls::Touch;

namespace {

// Feeds hand-made SDL events to one Controls. They gather until takeFrame(), which hands over that
// frame's touches, tilt and back press, so the place of each takeFrame() in a test decides which
// events share a frame.
struct DesktopControls : testing::Test {
    void button(Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT) {
        SDL_Event event{};
        event.button.type = type;
        event.button.button = which;
        event.button.x = x;
        event.button.y = y;
        controls.handle(event, window);
    }

    void motion(int x, int y) {
        SDL_Event event{};
        event.motion.type = SDL_MOUSEMOTION;
        event.motion.x = x;
        event.motion.y = y;
        controls.handle(event, window);
    }

    // SDL gives a finger's place as fractions of the window, from 0 to 1, where the mouse helpers
    // above take pixels.
    void finger(Uint32 type, SDL_FingerID id, float x, float y = 0) {
        SDL_Event event{};
        event.tfinger.type = type;
        event.tfinger.fingerId = id;
        event.tfinger.x = x;
        event.tfinger.y = y;
        controls.handle(event, window);
    }

    void key(Uint32 type, SDL_Keycode code) {
        SDL_Event event{};
        event.key.type = type;
        event.key.keysym.sym = code;
        controls.handle(event, window);
    }

    Controls::Tilt tiltAfter(int frames) {
        // Takes all frames but the last, whose tilt is returned: tiltAfter(10) drops nine,
        // tiltAfter(1) none.
        while (--frames > 0) {
            controls.takeFrame();
        }
        return controls.takeFrame().tilt;
    }

    Controls controls{{400, 600}};
    SDL_Point window{400, 600};
};

TEST_F(DesktopControls, AFastMouseMakesOneMoveAFrameAndStaysOnTheGlass) {
    motion(10, 10);
    button(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT);
    EXPECT_THAT(controls.takeFrame().touches, IsEmpty());

    button(SDL_MOUSEBUTTONDOWN, 100, 150);
    motion(150, 200);
    motion(200, 300);
    // Places are fractions of the picture: 100 / 400 and 150 / 600 both give 0.25. Of the two
    // motions only the last is left, 200 / 400 and 300 / 600.
    EXPECT_THAT(controls.takeFrame().touches,
                ElementsAre(Event{down, 0, 0.25f, 0.25f}, Event{move, 0, 0.5f, 0.5f}));

    motion(900, -50);
    button(SDL_MOUSEBUTTONUP, 900, -50);
    EXPECT_THAT(controls.takeFrame().touches, ElementsAre(Event{move, 0, 1, 0}, Event{up, 0, 1, 0}));
}

TEST_F(DesktopControls, InAWiderWindowAPressOnTheBarsTouchesNothingAndADragStopsAtTheirEdge) {
    // The game's 400 by 600 picture in the middle of a window of 800 by 600.
    window = {800, 600};
    // The bars are (800 - 400) / 2 = 200 pixels wide, so x = 100 is on the left one and the
    // finger's 0.9 * 800 = 720 on the right. A press that starts there stays dead even when it
    // moves onto the picture.
    button(SDL_MOUSEBUTTONDOWN, 100, 300);
    motion(300, 300);
    button(SDL_MOUSEBUTTONUP, 300, 300);
    finger(SDL_FINGERDOWN, 7, 0.9f, 0.5f);
    finger(SDL_FINGERUP, 7, 0.5f, 0.5f);
    EXPECT_THAT(controls.takeFrame().touches, IsEmpty());

    button(SDL_MOUSEBUTTONDOWN, 300, 150);
    motion(100, 450);
    button(SDL_MOUSEBUTTONUP, 100, 450);
    finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f);
    finger(SDL_FINGERMOTION, 7, 0.95f, 0.25f);
    // The mouse at x = 300 gives (300 - 200) / 400 = 0.25, and x = 100 would give -0.25, held at
    // 0. The finger at 760 would give 1.4, held at 1. It is number 1: its ignored press used up no
    // number.
    EXPECT_THAT(controls.takeFrame().touches,
                ElementsAre(Event{down, 0, 0.25f, 0.25f}, Event{move, 0, 0, 0.75f}, Event{up, 0, 0, 0.75f},
                            Event{down, 1, 0.5f, 0.5f}, Event{move, 1, 1, 0.25f}));
}

TEST_F(DesktopControls, EachRealFingerKeepsItsOwnNumberAndItsOwnMove) {
    // SDL's ids may be any number, even 0, so fingers are numbered from 1 as they land; 0 is the
    // mouse.
    finger(SDL_FINGERDOWN, 9000, 0.1f);
    finger(SDL_FINGERDOWN, 0, 0.9f);
    controls.takeFrame();
    for (float x : {0.2f, 0.3f}) {
        finger(SDL_FINGERMOTION, 9000, x);
        finger(SDL_FINGERMOTION, 0, 1 - x);
    }
    EXPECT_THAT(controls.takeFrame().touches,
                ElementsAre(Event{move, 1, 0.3f, 0}, Event{move, 2, 1 - 0.3f, 0}));

    controls.letGo();
    // After letGo() the finger is no longer known, so its late release must not reach the game.
    finger(SDL_FINGERUP, 0, 0.7f);
    EXPECT_THAT(controls.takeFrame().touches, IsEmpty());
}

TEST_F(DesktopControls, ArrowsLeanSpaceShakesAndEscGoesBackOnce) {
    key(SDL_KEYDOWN, SDLK_LEFT);
    EXPECT_FLOAT_EQ(tiltAfter(10).x, -0.6f);
    key(SDL_KEYUP, SDLK_LEFT);
    EXPECT_EQ(tiltAfter(10).x, 0);

    key(SDL_KEYDOWN, SDLK_SPACE);
    key(SDL_KEYUP, SDLK_SPACE);
    EXPECT_GE(tiltAfter(1).z, 1.5f) << "a press shorter than a frame";
    EXPECT_EQ(tiltAfter(30).z, 0);

    key(SDL_KEYDOWN, SDLK_ESCAPE);
    key(SDL_KEYUP, SDLK_ESCAPE);
    EXPECT_TRUE(controls.takeFrame().back);
    EXPECT_FALSE(controls.takeFrame().back);
}

TEST_F(DesktopControls, EscLetGoAsTheKeyboardLeavesTheWindowIsNoBackPress) {
    // SDL lets go of the keys that are down, and then says that the keyboard has left.
    key(SDL_KEYDOWN, SDLK_ESCAPE);
    // The release alone would count as a back press. The loss of focus arrives after it but within
    // the same frame, so the press can be final only at takeFrame().
    key(SDL_KEYUP, SDLK_ESCAPE);
    SDL_Event left{};
    left.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST};
    controls.handle(left, window);
    EXPECT_FALSE(controls.takeFrame().back);
}

TEST(DesktopFrameClock, RunsSixtyFramesASecondOnAnyDisplayAndDoesNotRushAfterAStall) {
    const FrameClock::Clock::time_point start;
    for (int hertz : {30, 50, 60, 75, 144}) {
        FrameClock clock{start};
        int frames = 0;
        for (int refresh = 1; refresh <= 10 * hertz; ++refresh) {
            // Multiplying before dividing keeps rounding errors from adding up: at 144 Hz the last
            // refresh falls at exactly 10 s, when 600 frames are due.
            frames += clock.takeDueFrames(start + refresh * 1'000'000'000ns / hertz);
        }
        EXPECT_NEAR(frames, 600, 1) << hertz << " Hz";
        // The 50 s stall is worth 3000 frames. The clock gives out its limit and forgets the rest,
        // so the same moment asked again owes none.
        EXPECT_EQ(clock.takeDueFrames(start + 60s), FrameClock::kMostFramesAtOnce);
        EXPECT_EQ(clock.takeDueFrames(start + 60s), 0);
    }
}

}  // namespace
