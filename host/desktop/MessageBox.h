// The desktop host's message box, in the game's own font and colours. SDL has one too, but it needs X core
// fonts or a helper program, and on a desktop without those it shows nothing.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <string>
#include <vector>

namespace host {

/// Waits for the user, and gives the index of the button that she chose. Return chooses the last; Esc and
/// closing the box choose the first. Throws std::runtime_error when it cannot be shown. It may leave another
/// GL context current. Without a parent the box stands in the middle of the screen.
std::size_t showMessageBox(SDL_Window* parent, const std::filesystem::path& font, const std::string& message,
                           const std::vector<std::string>& buttons);

}  // namespace host
