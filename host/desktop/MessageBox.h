// The desktop host's message box, in the game's own colours and face. SDL has one too, but it needs X core
// fonts or a helper program, and on a desktop without those it shows nothing.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace host {

/// The window that a box belongs to and stays above until it is answered.
struct BoxOwner {
    /// The game's own window, which the box holds up. The box stands over its middle, and `repaint` shows the
    /// paused game in it again whenever the window manager or the box has uncovered, moved or resized it.
    SDL_Window* game = nullptr;
    std::function<void()> repaint;
    /// Without a window of its own: what the copy of the program that holds the game open says of its game
    /// window's address now, if anything. The box then stands in the middle of the screen. Should that copy
    /// end and another open the game in its place, the box comes in front of the new game, with the keys.
    std::function<std::string()> otherCopy;
};

/// Waits for the user, and gives the index of the button that she chose. The box takes the keyboard as it
/// shows, and marks the button that Return and Space press: the first at first, which Tab and the arrows
/// move. Esc and closing the box choose the first, so the first is the answer that changes nothing. A request
/// to close the game's window closes the box the same way and ends the program as well. Throws
/// std::runtime_error when it cannot be shown. It may leave another GL context current.
std::size_t showMessageBox(const BoxOwner& owner, const std::filesystem::path& font,
                           const std::string& message, const std::vector<std::string>& buttons);

}  // namespace host
