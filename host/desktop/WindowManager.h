// What the desktop host tells an X window manager about its windows: whose a message box is, which buttons
// its frame offers, which window comes to the front, and where the game's content goes whatever frame the
// manager keeps around it. On any other display these ask nothing.
#pragma once

#include <SDL.h>

#include <optional>
#include <string>

namespace host {

/// Where another copy of the program on the same display finds the window: the display's name and the
/// window's number. Empty when the window is not on X.
std::string addressOf(SDL_Window* window);

/// The box belongs to the game's own window, which it holds up: the window manager keeps it above the game.
void makeBoxOf(SDL_Window* box, SDL_Window* game);

/// The box belongs to the game window of another copy of the program, found by its address on this display
/// however the display is spelt, and stays above it until it is answered; without that window, above every
/// other. The other game goes on meanwhile.
void makeBoxOfOtherCopy(SDL_Window* box, const std::string& otherGame);

/// What the event says of the game window of the other copy, to a box that makeBoxOfOtherCopy() tied to it.
/// When it has got the keyboard (another copy's box has been answered and brought it to the front, say, or it
/// was clicked), the box takes the keys back, so that the next Return answers it, and comes up in front of
/// the game again. When it has gone, the box waits for the game that another copy may open in its place.
enum class OtherCopyNews { none, gotKeyboard, gone };
OtherCopyNews newsOfOtherCopy(const SDL_Event& event, const std::string& otherGame);

/// Whether the address names a window on the box's display that shows now.
bool isShowing(SDL_Window* box, const std::string& address);

/// A box is answered, never minimised or maximised, so it asks for a frame that offers only to move and close
/// it. A window manager may offer more all the same.
void offerOnlyMoveAndClose(SDL_Window* box);

/// As a task bar would when its button is clicked: the window comes up, in front, with the keys. Nothing
/// happens for an address on another display, or for none.
void bringToFront(const std::string& address);

/// The box that shows asks for the keys as soon as it shows, even when its game is minimised or another
/// program has them: keys pressed for a box would otherwise reach some other window.
void takeKeyboard(SDL_Window* box);
/// Whether a window of another program has the keyboard, such as another copy's box: not when nobody has it,
/// nor when the box, the game or a frame around either has it.
bool keysAreWithAnotherProgram(SDL_Window* box, SDL_Window* game);

/// Whether something makes the window cover the screen when SDL asks for full screen: on X, a window manager
/// that does it; elsewhere, SDL itself.
bool fullScreenIsGranted(SDL_Window* window);

/// Where the window's content lies on the screen, without the frame that a window manager may keep around it.
/// Empty when the window is not on X.
std::optional<SDL_Rect> contentPlace(SDL_Window* window);

/// Puts the window's content there, at that size, whether a window manager keeps a frame around it or not: a
/// frame may go off the screen. Nothing happens when the window is not on X.
void placeContent(SDL_Window* window, const SDL_Rect& place);

/// Moves the window, frame and all, into the middle of that part of the screen when its frame does not lie
/// wholly inside it.
void keepFrameWithin(SDL_Window* window, const SDL_Rect& screen);

/// Whether the keyboard holds the key down now, as far as the display can tell. A key that went down before a
/// box had the keyboard goes on repeating there.
bool isHeldDown(SDL_Window* window, SDL_Keycode key);

}  // namespace host
