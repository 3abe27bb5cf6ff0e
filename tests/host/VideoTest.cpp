// SDL's video as the desktop program sets it up, and what a box's own leaves of it.
#include "host/desktop/Video.h"
#include "tests/support/System.h"

#include <gmock/gmock.h>

#include <map>

namespace {

// How the game takes touches, its GL and its window: what a game that opens once a box is answered needs.
std::map<std::string, std::string> hints() {
    std::map<std::string, std::string> said;
    for (const char* hint : {SDL_HINT_VIDEODRIVER, SDL_HINT_APP_NAME, SDL_HINT_TOUCH_MOUSE_EVENTS,
                             SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, SDL_HINT_OPENGL_ES_DRIVER,
                             SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR}) {
        const char* value = SDL_GetHint(hint);
        said[hint] = value ? value : "(none)";
    }
    return said;
}

TEST(DesktopVideo, ABoxsVideoLeavesTheProgramsUpWithItsHintsWhenItGoes) {
    // A driver that needs no display.
    const ScopedVariable driver{"SDL_VIDEODRIVER", "dummy"};
    const host::Video program;
    const auto before = hints();
    ASSERT_EQ(before.at(SDL_HINT_OPENGL_ES_DRIVER), "1");
    { const host::Video box; }
    EXPECT_NE(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    EXPECT_EQ(hints(), before);
}

}  // namespace
