#include "host/desktop/WindowManager.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <charconv>
#include <memory>
#include <optional>

namespace host {

namespace {

struct OnX {
    Display* display;
    Window window;
};

std::optional<OnX> onX(SDL_Window* window) {
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    if (!window || !SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11) return {};
    return OnX{system.info.x11.display, system.info.x11.window};
}

/// The window that the address names, if it is on this display.
std::optional<Window> windowAt(Display* display, const std::string& address) {
    const std::size_t space = address.rfind(' ');
    if (space == std::string::npos || address.substr(0, space) != DisplayString(display)) return {};
    Window window = 0;
    const char* end = address.data() + address.size();
    if (std::from_chars(address.data() + space + 1, end, window).ptr != end || window == 0) return {};
    return window;
}

Atom atom(Display* display, const char* name) {
    return XInternAtom(display, name, False);
}

void setAtom(const OnX& x, const char* property, const char* value, int mode) {
    const Atom atomValue = atom(x.display, value);
    XChangeProperty(x.display, x.window, atom(x.display, property), XA_ATOM, 32, mode,
                    reinterpret_cast<const unsigned char*>(&atomValue), 1);
}

void makeDialog(const OnX& box, const char* state) {
    setAtom(box, "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_DIALOG", PropModeReplace);
    setAtom(box, "_NET_WM_STATE", state, PropModeAppend);
}

// Left to itself, Xlib ends the program over an error, and the window may have gone meanwhile.
int ignoreErrors(Display*, XErrorEvent*) {
    return 0;
}

}  // namespace

std::string addressOf(SDL_Window* window) {
    const auto x = onX(window);
    return x ? std::string{DisplayString(x->display)} + ' ' + std::to_string(x->window) : "";
}

// SDL makes a box's window anew when it first gives it a surface, so this comes after that.
void makeBoxOf(SDL_Window* box, SDL_Window* game) {
    SDL_SetWindowModalFor(box, game);
    if (const auto x = onX(box)) makeDialog(*x, "_NET_WM_STATE_MODAL");
}

void makeBoxOfOtherCopy(SDL_Window* box, const std::string& otherGame) {
    const auto x = onX(box);
    if (!x) return;
    if (const auto game = windowAt(x->display, otherGame)) XSetTransientForHint(x->display, x->window, *game);
    makeDialog(*x, "_NET_WM_STATE_ABOVE");
}

void offerOnlyMoveAndClose(SDL_Window* box) {
    const auto x = onX(box);
    if (!x) return;
    // The frame's hints as the first window managers defined them, which the others still read.
    constexpr long kFunctionsAndDecorations = 1 | 2;
    constexpr long kMoveAndClose = 4 | 32;
    constexpr long kBorderTitleAndMenu = 2 | 8 | 16;
    const long hints[5] = {kFunctionsAndDecorations, kMoveAndClose, kBorderTitleAndMenu, 0, 0};
    const Atom property = atom(x->display, "_MOTIF_WM_HINTS");
    XChangeProperty(x->display, x->window, property, property, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(hints), 5);
}

void bringToFront(const std::string& address) {
    const std::unique_ptr<Display, decltype(&XCloseDisplay)> display{XOpenDisplay(nullptr), XCloseDisplay};
    if (!display) return;
    const auto window = windowAt(display.get(), address);
    if (!window) return;
    const auto before = XSetErrorHandler(ignoreErrors);
    const Window root = DefaultRootWindow(display.get());
    Atom type = None;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* manager = nullptr;
    XGetWindowProperty(display.get(), root, atom(display.get(), "_NET_SUPPORTING_WM_CHECK"), 0, 1, False,
                       XA_WINDOW, &type, &format, &count, &left, &manager);
    if (manager) {
        XFree(manager);
        // Asked for as a task bar asks, which a window manager grants even to a window that was not clicked.
        constexpr long kFromATaskBar = 2;
        XEvent ask{};
        ask.xclient = {.type = ClientMessage,
                       .serial = 0,
                       .send_event = True,
                       .display = display.get(),
                       .window = *window,
                       .message_type = atom(display.get(), "_NET_ACTIVE_WINDOW"),
                       .format = 32,
                       .data = {.l = {kFromATaskBar, CurrentTime, 0, 0, 0}}};
        XSendEvent(display.get(), root, False, SubstructureRedirectMask | SubstructureNotifyMask, &ask);
    } else {
        XRaiseWindow(display.get(), *window);
        XSetInputFocus(display.get(), *window, RevertToParent, CurrentTime);
    }
    XSync(display.get(), False);
    XSetErrorHandler(before);
}

}  // namespace host
