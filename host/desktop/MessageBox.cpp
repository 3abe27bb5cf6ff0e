#include "host/desktop/MessageBox.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <utility>

#include "host/desktop/BoxFonts.h"
#include "host/desktop/BoxWords.h"
#include "host/desktop/Services.h"
#include "host/desktop/WindowManager.h"

namespace host {
namespace {

constexpr int kFontSize = 23;

constexpr SDL_Color kPaper{255, 240, 246, 255};
/// Of the words, and of the ring around the button that Return presses, so that a parent sees at once which
/// answer a key would give.
constexpr SDL_Color kInk{74, 37, 69, 255};
constexpr SDL_Color kButton{238, 79, 152, 255};
constexpr SDL_Color kButtonInk{255, 255, 255, 255};

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

template <class T>
Owned<T> own(T* object, void (*destroy)(T*)) {
    if (!object) throw std::runtime_error(SDL_GetError());
    return {object, destroy};
}

void fill(SDL_Surface* surface, const SDL_Rect* rect, SDL_Color color) {
    SDL_FillRect(surface, rect, SDL_MapRGB(surface->format, color.r, color.g, color.b));
}

void fillPill(SDL_Surface* surface, SDL_Rect rect, SDL_Color color) {
    const double radius = rect.h / 2.0;
    for (int y = 0; y < rect.h; ++y) {
        const double fromMiddle = y + 0.5 - radius;
        const auto inset =
            static_cast<int>(std::lround(radius - std::sqrt(radius * radius - fromMiddle * fromMiddle)));
        const SDL_Rect row{rect.x + inset, rect.y + y, rect.w - 2 * inset, 1};
        fill(surface, &row, color);
    }
}

/// One line, in the middle of the area from side to side.
void writeCentred(SDL_Surface* surface, BoxFonts& fonts, const std::string& line, SDL_Rect area, int top,
                  SDL_Color color) {
    fonts.write(surface, line, {area.x + (area.w - fonts.measure(line)) / 2, top}, color);
}

SDL_Rect grown(SDL_Rect rect, int by) {
    return {rect.x - by, rect.y - by, rect.w + 2 * by, rect.h + 2 * by};
}

void draw(SDL_Window* box, BoxFonts& fonts, const BoxWords& words, const std::vector<std::string>& buttons,
          std::size_t marked) {
    SDL_Surface* surface = SDL_GetWindowSurface(box);
    if (!surface) throw std::runtime_error(SDL_GetError());
    fill(surface, nullptr, kPaper);
    const SDL_Rect wordsArea{kBoxMargin, 0, words.box.x - 2 * kBoxMargin, 0};
    for (std::size_t line = 0; line < words.lines.size(); ++line) {
        writeCentred(surface, fonts, words.lines[line], wordsArea,
                     words.top + static_cast<int>(line) * fonts.lineHeight(), kInk);
    }
    for (std::size_t index = 0; index < buttons.size(); ++index) {
        const SDL_Rect rect = buttonRect(index, buttons.size(), words.box);
        if (index == marked) {
            fillPill(surface, grown(rect, kRingGap + kRingWidth), kInk);
            fillPill(surface, grown(rect, kRingGap), kPaper);
        }
        fillPill(surface, rect, kButton);
        writeCentred(surface, fonts, buttons[index], rect, rect.y + (rect.h - fonts.lineHeight()) / 2,
                     kButtonInk);
    }
    SDL_UpdateWindowSurface(box);
}

std::optional<std::size_t> buttonAt(SDL_Point point, std::size_t count, SDL_Point box) {
    for (std::size_t index = 0; index < count; ++index) {
        const SDL_Rect rect = buttonRect(index, count, box);
        if (SDL_PointInRect(&point, &rect)) return index;
    }
    return {};
}

/// Where a press or a release of a finger, or of the mouse's primary button, lies in the box, if it is one
/// there. The other buttons answer nothing, as they do nothing in the game: a right click on Leave ends
/// nothing.
std::optional<SDL_Point> pointOf(const SDL_Event& event, Uint32 box, SDL_Point size) {
    if ((event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) &&
        event.button.windowID == box && event.button.button == SDL_BUTTON_LEFT) {
        return SDL_Point{event.button.x, event.button.y};
    }
    if ((event.type == SDL_FINGERDOWN || event.type == SDL_FINGERUP) && event.tfinger.windowID == box) {
        return SDL_Point{static_cast<int>(event.tfinger.x * static_cast<float>(size.x)),
                         static_cast<int>(event.tfinger.y * static_cast<float>(size.y))};
    }
    return {};
}

/// `pressed` is the button that the last press in the box went down on, if any.
std::optional<std::size_t> choiceOf(SDL_Event event, Uint32 box, SDL_Point size, std::size_t count,
                                    std::optional<std::size_t>& pressed) {
    // Closing the game's window ends the game, as closing it does without a box. SDL says so only when the
    // game's is the last window.
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE &&
        event.window.windowID != box) {
        event.type = SDL_QUIT;
    }
    if (event.type == SDL_QUIT) {
        SDL_PushEvent(&event);  // it is meant for the main loop
        return 0;
    }
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE) return 0;
    if (const auto point = pointOf(event, box, size)) {
        const auto button = buttonAt(*point, count, size);
        if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_FINGERDOWN) {
            pressed = button;
            return {};
        }
        // A button answers only when it is pressed and let go on it: a hand that slides over the box onto
        // Leave ends nothing.
        if (std::exchange(pressed, std::nullopt) == button) return button;
    }
    return {};
}

/// Whether SDL has said, among the events that wait, that the keyboard left the window. It says so right
/// after it lets go of the keys that were down, on any system where it can tell.
bool keyboardLeaves(Uint32 window) {
    SDL_Event waiting[64];
    const int count =
        SDL_PeepEvents(waiting, std::size(waiting), SDL_PEEKEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT);
    return std::any_of(waiting, waiting + std::max(count, 0), [window](const SDL_Event& event) {
        return event.window.windowID == window && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST;
    });
}

/// The box's keys, as on every desktop: Tab and the arrows move the mark, Return and Space press the marked
/// button, and Esc chooses the first. The mark starts on the first, the safe answer, so that a key pressed by
/// chance never ends anything. A key counts only when it went down in the box while the box had the keyboard:
/// a key held down in the game as the box opened, and the release that comes with a change of focus, answer
/// nothing.
class Keys {
public:
    Keys(SDL_Window* box, std::size_t count) : box_(box), count_(count) { forgetHeld(); }

    std::size_t marked() const { return marked_; }

    /// The button that the event chooses, if it does. The mark may move meanwhile.
    std::optional<std::size_t> take(const SDL_Event& event) {
        if (event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                                              event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)) {
            forgetHeld();
        }
        if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) return {};
        const SDL_Keycode key = event.key.keysym.sym;
        if (heldBefore_.contains(key)) {
            if (event.type == SDL_KEYUP) heldBefore_.erase(key);
            return {};
        }
        if (event.key.windowID != SDL_GetWindowID(box_)) return {};
        if (event.type == SDL_KEYDOWN) {
            if (!event.key.repeat) down_.emplace(key, marked_);
            if (down_.contains(key)) move(key, event.key.keysym.mod);
            return {};
        }
        const auto pressed = down_.find(key);
        if (pressed == down_.end()) return {};
        const std::size_t markedThen = pressed->second;
        down_.erase(pressed);
        // As the keyboard leaves the box for another window, SDL lets go of every key that is down, while the
        // key itself is still held and goes on to that window.
        if (keyboardLeaves(event.key.windowID)) return {};
        // Keys answer as they come up, here and in the game, so that one press is never felt by both windows.
        if (key == SDLK_ESCAPE) return 0;
        // Return and Space press the button that was marked as they went down: one that the mark has left
        // meanwhile, as Tab pressed while Return is held down moves it, is not pressed.
        if ((key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_SPACE) && markedThen == marked_)
            return marked_;
        return {};
    }

private:
    void move(SDL_Keycode key, Uint16 modifiers) {
        const bool back = key == SDLK_LEFT || key == SDLK_UP || (key == SDLK_TAB && (modifiers & KMOD_SHIFT));
        if (back) marked_ = (marked_ + count_ - 1) % count_;
        if (!back && (key == SDLK_TAB || key == SDLK_RIGHT || key == SDLK_DOWN))
            marked_ = (marked_ + 1) % count_;
    }

    /// Whatever is held down as the box gets or loses the keyboard was pressed for another window.
    void forgetHeld() {
        down_.clear();
        heldBefore_.clear();
        for (const SDL_Keycode key : {SDLK_RETURN, SDLK_KP_ENTER, SDLK_SPACE, SDLK_ESCAPE, SDLK_TAB,
                                      SDLK_LEFT, SDLK_RIGHT, SDLK_UP, SDLK_DOWN}) {
            if (isHeldDown(box_, key)) heldBefore_.insert(key);
        }
    }

    SDL_Window* box_;
    std::size_t count_;
    std::size_t marked_ = 0;
    /// The keys that went down in the box, with the button that was marked as each did.
    std::map<SDL_Keycode, std::size_t> down_;
    std::set<SDL_Keycode> heldBefore_;
};

/// The part of the screen that the parent is on, or of the first, that windows may take.
SDL_Rect screenOf(SDL_Window* parent) {
    SDL_Rect screen{0, 0, 1024, 768};
    SDL_GetDisplayUsableBounds(parent ? std::max(SDL_GetWindowDisplayIndex(parent), 0) : 0, &screen);
    return screen;
}

/// Over the middle of the parent, or of the screen without one, and whole on the screen less the box's
/// margin, however small the parent is and wherever it stands; in the middle of the screen when it is too
/// large for that.
SDL_Point placeOver(SDL_Window* parent, SDL_Point size, SDL_Rect screen) {
    SDL_Rect over = screen;
    if (parent) {
        SDL_GetWindowPosition(parent, &over.x, &over.y);
        SDL_GetWindowSize(parent, &over.w, &over.h);
    }
    const SDL_Point wanted{over.x + (over.w - size.x) / 2, over.y + (over.h - size.y) / 2};
    const auto within = [](int along, int start, int length, int size) {
        if (size > length - 2 * kBoxMargin) return start + (length - size) / 2;
        return std::max(start + kBoxMargin, std::min(along, start + length - kBoxMargin - size));
    };
    return {within(wanted.x, screen.x, screen.w, size.x), within(wanted.y, screen.y, screen.h, size.y)};
}

/// Once the window manager has framed the box, its frame, and not the box alone, placed as above. A window
/// manager that tells the size of its frame moves the box itself where it is asked to; one that does not
/// moves its frame there, and the box inside it as far as it first missed its place. Should it miss its
/// place all the same, the box asks once more, by as much further.
class FramedPlace {
public:
    FramedPlace(SDL_Window* box, SDL_Window* parent, SDL_Point asked, SDL_Rect screen)
        : box_(box), parent_(parent), asked_(asked), screen_(screen) {}

    void moved() {
        if (tries_ == 0) return;
        --tries_;
        SDL_Rect now;
        SDL_GetWindowPosition(box_, &now.x, &now.y);
        SDL_GetWindowSize(box_, &now.w, &now.h);
        SDL_Point missed{now.x - asked_.x, now.y - asked_.y};
        if (!place_) {
            int top = 0, left = 0, bottom = 0, right = 0;
            SDL_GetWindowBordersSize(box_, &top, &left, &bottom, &right);
            if (top == 0 && left == 0 && bottom == 0 && right == 0) {
                top = std::max(missed.y, 0);
                left = std::max(missed.x, 0);
            } else {
                missed = {};
            }
            const SDL_Point frame = placeOver(parent_, {now.w + left + right, now.h + top + bottom}, screen_);
            place_ = SDL_Point{frame.x + left, frame.y + top};
        }
        if (now.x == place_->x && now.y == place_->y) return;
        asked_ = {place_->x - missed.x, place_->y - missed.y};
        SDL_SetWindowPosition(box_, asked_.x, asked_.y);
    }

private:
    SDL_Window* box_;
    SDL_Window* parent_;
    SDL_Point asked_;
    SDL_Rect screen_;
    /// Where the box stands inside its frame, once that is placed.
    std::optional<SDL_Point> place_;
    int tries_ = 2;
};

/// Whatever the window manager does with a press on the game, or with the game's own window, the box comes
/// back on top, with the keys: a box hidden behind the game, or one that the keys do not reach, would leave
/// it paused with no way on. Without a window manager nobody else hands the keys back when the game is
/// brought to the front.
bool uncovers(const SDL_Event& event, Uint32 parent) {
    if (event.type == SDL_MOUSEBUTTONDOWN) return event.button.windowID == parent;
    return event.type == SDL_WINDOWEVENT && event.window.windowID == parent &&
           (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
            event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
            event.window.event == SDL_WINDOWEVENT_SHOWN);
}

/// Whether the event says no more than that the window shows, or shows more of itself.
bool onlyShows(const SDL_Event& event) {
    return event.type == SDL_WINDOWEVENT &&
           (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SHOWN);
}

}  // namespace

std::size_t showMessageBox(const BoxOwner& owner, const std::filesystem::path& font,
                           const std::string& message, const std::vector<std::string>& buttons) {
    SDL_Window* parent = owner.game;
    BoxFonts fonts{font, kFontSize};
    const SDL_Rect screen = screenOf(parent);
    // The margin that it keeps from the edges leaves room for a window manager's frame too.
    const BoxWords words = layOutBox(message, {screen.w, screen.h}, fonts.lineHeight(),
                                     [&fonts](const std::string& text) { return fonts.measure(text); });
    const SDL_Point place = placeOver(parent, words.box, screen);
    const auto box =
        own(SDL_CreateWindow(kGameName, place.x, place.y, words.box.x, words.box.y, SDL_WINDOW_HIDDEN),
            SDL_DestroyWindow);
    Keys keys{box.get(), buttons.size()};
    const auto redraw = [&] { draw(box.get(), fonts, words, buttons, keys.marked()); };
    redraw();  // gives the box its surface, and its final window
    std::string otherGame = owner.otherCopy ? owner.otherCopy() : "";
    if (parent) {
        makeBoxOf(box.get(), parent);
    } else {
        makeBoxOfOtherCopy(box.get(), otherGame);
    }
    offerOnlyMoveAndClose(box.get());
    SDL_ShowWindow(box.get());
    takeKeyboard(box.get());
    redraw();

    const Uint32 boxId = SDL_GetWindowID(box.get());
    std::optional<std::size_t> pressed;
    FramedPlace framed{box.get(), parent, place, screen};
    const Uint32 parentId = parent ? SDL_GetWindowID(parent) : 0;
    // The box polls rather than waits. While a thread waits for events, an event that another thread posts
    // is announced to the newest window over a connection of its own, which can arrive after the box has
    // closed; the display then reports a window that is gone, and that ends the whole program.
    constexpr Uint32 kPollMilliseconds = 10;
    // The open game may end meanwhile, and another copy open the game in its place, in front of this box: its
    // window shows before that copy names it.
    constexpr Uint64 kAskOtherCopyMilliseconds = 250;
    Uint64 askedOtherCopy = SDL_GetTicks64();
    for (;;) {
        SDL_Event event;
        if (!SDL_PollEvent(&event)) {
            SDL_Delay(kPollMilliseconds);
            if (owner.otherCopy && otherGame.empty() &&
                SDL_GetTicks64() - askedOtherCopy >= kAskOtherCopyMilliseconds) {
                askedOtherCopy = SDL_GetTicks64();
                if (std::string now = owner.otherCopy(); isShowing(box.get(), now)) {
                    otherGame = std::move(now);
                    makeBoxOfOtherCopy(box.get(), otherGame);
                    takeKeyboard(box.get());
                }
            }
            continue;
        }
        if (const auto choice = choiceOf(event, boxId, words.box, buttons.size(), pressed)) return *choice;
        const std::size_t wasMarked = keys.marked();
        if (const auto choice = keys.take(event)) return *choice;
        if (keys.marked() != wasMarked) redraw();
        const OtherCopyNews news = parent ? OtherCopyNews::none : newsOfOtherCopy(event, otherGame);
        if (news == OtherCopyNews::gone) otherGame.clear();
        // The game shows more of itself when another program's window moves off it too, and that window's
        // keys stay its own: another copy's box among them.
        const bool takesBack = parent
                                   ? uncovers(event, parentId) &&
                                         !(onlyShows(event) && keysAreWithAnotherProgram(box.get(), parent))
                                   : news == OtherCopyNews::gotKeyboard;
        if (takesBack) takeKeyboard(box.get());
        // The frame may offer to minimise all the same, and a window manager without a task bar would then
        // give no way back to the box, nor to the game that it belongs to.
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_MINIMIZED &&
            event.window.windowID == boxId) {
            takeKeyboard(box.get());
        }
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_MOVED &&
            event.window.windowID == boxId) {
            framed.moved();
        }
        if (event.type == SDL_WINDOWEVENT) {
            redraw();
            // Without a compositor nothing keeps what the game's window showed, and a box moved over it
            // would leave its picture there.
            if (owner.repaint) owner.repaint();
        }
    }
}

}  // namespace host
