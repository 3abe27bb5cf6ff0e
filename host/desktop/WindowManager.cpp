#include "host/desktop/WindowManager.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <algorithm>
#include <charconv>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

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

/// A display as X names it, "host:number.screen": the host is empty on this machine, and the screen does not
/// change which display it is.
struct DisplayName {
    std::string host;
    int number = 0;
    bool operator==(const DisplayName&) const = default;
};

std::optional<DisplayName> displayNamed(std::string_view name) {
    const std::size_t colon = name.rfind(':');
    if (colon == std::string_view::npos) return {};
    DisplayName display{std::string{name.substr(0, colon)}};
    if (display.host == "unix") display.host.clear();
    const char* end = name.data() + name.size();
    const auto [afterNumber, error] = std::from_chars(name.data() + colon + 1, end, display.number);
    if (error != std::errc{} || (afterNumber != end && *afterNumber != '.')) return {};
    return display;
}

/// What addressOf() wrote: the display's name, a space, and the window's number.
struct Address {
    DisplayName display;
    Window window = 0;
};

std::optional<Address> addressFrom(const std::string& address) {
    const std::size_t space = address.rfind(' ');
    if (space == std::string::npos) return {};
    const auto display = displayNamed(std::string_view{address}.substr(0, space));
    Window window = 0;
    const char* end = address.data() + address.size();
    if (!display || std::from_chars(address.data() + space + 1, end, window).ptr != end || window == 0)
        return {};
    return Address{*display, window};
}

/// The window that the address names, if it is on this display.
std::optional<Window> windowAt(Display* display, const std::string& address) {
    const auto at = addressFrom(address);
    if (!at || displayNamed(DisplayString(display)) != at->display) return {};
    return at->window;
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
    if (state) setAtom(box, "_NET_WM_STATE", state, PropModeAppend);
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
    // Tied to the game, it stays above the game alone, so that a box of the game's own can come over it.
    if (const auto game = windowAt(x->display, otherGame)) {
        XSetTransientForHint(x->display, x->window, *game);
        makeDialog(*x, nullptr);
        // SDL hands on what X says of windows that are not its own only among its system events.
        const auto before = XSetErrorHandler(ignoreErrors);
        XSelectInput(x->display, *game, FocusChangeMask | StructureNotifyMask);
        XSync(x->display, False);
        XSetErrorHandler(before);
        SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    } else {
        makeDialog(*x, "_NET_WM_STATE_ABOVE");
    }
}

OtherCopyNews newsOfOtherCopy(const SDL_Event& event, const std::string& otherGame) {
    if (event.type != SDL_SYSWMEVENT || event.syswm.msg->subsystem != SDL_SYSWM_X11)
        return OtherCopyNews::none;
    const XEvent& said = event.syswm.msg->msg.x11.event;
    if (windowAt(said.xany.display, otherGame) != said.xany.window) return OtherCopyNews::none;
    if (said.type == DestroyNotify) return OtherCopyNews::gone;
    // Not while a window manager holds the keyboard for a moment, as it does while Alt+Tab is held.
    const bool keyboard = said.type == FocusIn && said.xfocus.mode != NotifyGrab &&
                          said.xfocus.mode != NotifyUngrab && said.xfocus.detail != NotifyPointer;
    return keyboard ? OtherCopyNews::gotKeyboard : OtherCopyNews::none;
}

bool isShowing(SDL_Window* box, const std::string& address) {
    const auto x = onX(box);
    const auto window = x ? windowAt(x->display, address) : std::nullopt;
    if (!window) return false;
    const auto before = XSetErrorHandler(ignoreErrors);
    XWindowAttributes attributes{};
    const bool found = XGetWindowAttributes(x->display, *window, &attributes) != 0;
    XSetErrorHandler(before);
    return found && attributes.map_state == IsViewable;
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

namespace {

/// The values of a property of the root window of this type, if it has them.
template <class Value>
std::vector<Value> onRoot(Display* display, const char* property, Atom type) {
    Atom typeFound = None;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* values = nullptr;
    XGetWindowProperty(display, DefaultRootWindow(display), atom(display, property), 0, 1024, False, type,
                       &typeFound, &format, &count, &left, &values);
    if (!values) return {};
    // Xlib hands over 32-bit values as longs.
    std::vector<Value> found(count);
    for (unsigned long at = 0; at < count; ++at)
        found[at] = static_cast<Value>(reinterpret_cast<long*>(values)[at]);
    XFree(values);
    return found;
}

bool hasWindowManager(Display* display) {
    return !onRoot<Window>(display, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW).empty();
}

/// As a task bar asks, which a window manager grants even to a window that was not clicked: the window
/// comes up, in front, with the keys. Without a window manager the program does it itself.
void activate(Display* display, Window window) {
    const auto before = XSetErrorHandler(ignoreErrors);
    const Window root = DefaultRootWindow(display);
    if (hasWindowManager(display)) {
        constexpr long kFromATaskBar = 2;
        XEvent ask{};
        ask.xclient = {.type = ClientMessage,
                       .serial = 0,
                       .send_event = True,
                       .display = display,
                       .window = window,
                       .message_type = atom(display, "_NET_ACTIVE_WINDOW"),
                       .format = 32,
                       .data = {.l = {kFromATaskBar, CurrentTime, 0, 0, 0}}};
        XSendEvent(display, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &ask);
    } else {
        XRaiseWindow(display, window);
        XSetInputFocus(display, window, RevertToParent, CurrentTime);
    }
    XSync(display, False);
    XSetErrorHandler(before);
}

}  // namespace

void bringToFront(const std::string& address) {
    // An address on another display, or none at all, needs no connection.
    const auto at = addressFrom(address);
    const char* ours = SDL_getenv("DISPLAY");
    if (!at || !ours || displayNamed(ours) != at->display) return;
    const std::unique_ptr<Display, decltype(&XCloseDisplay)> display{XOpenDisplay(ours), XCloseDisplay};
    if (display) activate(display.get(), at->window);
}

void takeKeyboard(SDL_Window* box) {
    if (const auto x = onX(box)) {
        activate(x->display, x->window);
    } else {
        SDL_RaiseWindow(box);
    }
}

bool keysAreWithAnotherProgram(SDL_Window* box, SDL_Window* game) {
    const auto x = onX(box);
    if (!x) return false;
    Window focus = None;
    int revert = 0;
    XGetInputFocus(x->display, &focus, &revert);
    if (focus == None || focus == PointerRoot) return false;
    // A window manager may give the keys to the frame that it put around one of ours.
    const auto ours = [&](Window window) {
        const auto before = XSetErrorHandler(ignoreErrors);
        bool found = false;
        for (int depth = 0; depth < 8 && window != None && !found; ++depth) {
            found = window == focus;
            Window root = None, parent = None, *children = nullptr;
            unsigned count = 0;
            if (!XQueryTree(x->display, window, &root, &parent, &children, &count)) break;
            if (children) XFree(children);
            window = parent == root ? None : parent;
        }
        XSetErrorHandler(before);
        return found;
    };
    const auto gameOnX = onX(game);
    return !ours(x->window) && !(gameOnX && ours(gameOnX->window));
}

bool fullScreenIsGranted(SDL_Window* window) {
    const auto x = onX(window);
    if (!x) return true;
    const auto supported = onRoot<Atom>(x->display, "_NET_SUPPORTED", XA_ATOM);
    return hasWindowManager(x->display) &&
           std::ranges::find(supported, atom(x->display, "_NET_WM_STATE_FULLSCREEN")) != supported.end();
}

namespace {

/// The window that a window manager put around this one to frame it, or the window itself when bare.
Window outermost(Display* display, Window window) {
    for (;;) {
        Window root = 0, parent = 0, *children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display, window, &root, &parent, &children, &count)) return window;
        if (children) XFree(children);
        if (parent == root || parent == None) return window;
        window = parent;
    }
}

/// Where the content and its frame lie on the screen, the frame's border included.
struct Places {
    SDL_Rect content, frame;
    SDL_Point contentInFrame() const { return {content.x - frame.x, content.y - frame.y}; }
};

std::optional<Places> placesOf(const OnX& x) {
    XWindowAttributes content{}, frame{};
    if (!XGetWindowAttributes(x.display, x.window, &content) ||
        !XGetWindowAttributes(x.display, outermost(x.display, x.window), &frame))
        return {};
    SDL_Point corner{};
    Window child = None;
    XTranslateCoordinates(x.display, x.window, content.root, 0, 0, &corner.x, &corner.y, &child);
    const int border = 2 * frame.border_width;
    return Places{{corner.x, corner.y, content.width, content.height},
                  {frame.x, frame.y, frame.width + border, frame.height + border}};
}

bool operator==(const SDL_Rect& one, const SDL_Rect& other) {
    return SDL_RectEquals(&one, &other);
}

/// Where the content is once the window manager has done what it will with a request to place it there, or
/// after a moment if it does something else.
std::optional<SDL_Rect> landing(const OnX& x, const SDL_Rect& place) {
    constexpr Uint32 kMoment = 300;  // milliseconds
    const Uint32 start = SDL_GetTicks();
    for (;;) {
        XSync(x.display, False);
        const auto places = placesOf(x);
        if (!places || places->content == place || SDL_GetTicks() - start > kMoment)
            return places ? std::optional{places->content} : std::nullopt;
        SDL_Delay(5);
    }
}

}  // namespace

std::optional<SDL_Rect> contentPlace(SDL_Window* window) {
    const auto x = onX(window);
    const auto places = x ? placesOf(*x) : std::nullopt;
    return places ? std::optional{places->content} : std::nullopt;
}

void placeContent(SDL_Window* window, const SDL_Rect& place) {
    const auto x = onX(window);
    const auto places = x ? placesOf(*x) : std::nullopt;
    if (!places) return;
    // Asked to move a window, a window manager that keeps a frame puts the frame's corner where the window
    // asked to be, as X's conventions have it, and the content lands lower by the title bar. One that does
    // otherwise gets the request again, moved by as much as the content landed off its place.
    SDL_Point ask{place.x - places->contentInFrame().x, place.y - places->contentInFrame().y};
    for (int time = 0; time < 2; ++time) {
        XMoveResizeWindow(x->display, x->window, ask.x, ask.y, place.w, place.h);
        const auto landed = landing(*x, place);
        if (!landed || *landed == place) return;
        ask.x += place.x - landed->x;
        ask.y += place.y - landed->y;
    }
}

void keepFrameWithin(SDL_Window* window, const SDL_Rect& screen) {
    const auto x = onX(window);
    const auto places = x ? placesOf(*x) : std::nullopt;
    if (!places) return;
    SDL_Rect within{};
    if (SDL_IntersectRect(&places->frame, &screen, &within) && within == places->frame) return;
    const SDL_Point frame{screen.x + std::max(screen.w - places->frame.w, 0) / 2,
                          screen.y + std::max(screen.h - places->frame.h, 0) / 2};
    placeContent(window, {frame.x + places->contentInFrame().x, frame.y + places->contentInFrame().y,
                          places->content.w, places->content.h});
}

bool isHeldDown(SDL_Window* window, SDL_Keycode key) {
    const auto x = onX(window);
    if (!x) return false;
    const KeySym symbol = [key]() -> KeySym {
        switch (key) {
            case SDLK_RETURN: return XK_Return;
            case SDLK_KP_ENTER: return XK_KP_Enter;
            case SDLK_SPACE: return XK_space;
            case SDLK_ESCAPE: return XK_Escape;
            case SDLK_TAB: return XK_Tab;
            case SDLK_LEFT: return XK_Left;
            case SDLK_RIGHT: return XK_Right;
            case SDLK_UP: return XK_Up;
            case SDLK_DOWN: return XK_Down;
            default: return NoSymbol;
        }
    }();
    const KeyCode code = symbol == NoSymbol ? 0 : XKeysymToKeycode(x->display, symbol);
    char keys[32] = {};
    XQueryKeymap(x->display, keys);
    return code != 0 && (keys[code / 8] >> (code % 8)) & 1;
}

}  // namespace host
