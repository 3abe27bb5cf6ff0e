// How the desktop's message box lays out its words: on lines that fit, a long folder's name broken after its
// slashes, in a box as large as they need and the screen allows. It needs no window, so it is tested apart.
#pragma once

#include <SDL.h>

#include <functional>
#include <string>
#include <vector>

namespace host {

/// How wide a run of text is drawn, in pixels.
using MeasureText = std::function<int(const std::string&)>;

/// The text on lines no wider than `width`. Lines break at the text's own line breaks and at its spaces; a
/// word too wide for a line of its own, as a long folder's name is, breaks after its slashes, and a part that
/// is still too wide between two of its characters.
std::vector<std::string> wrapWords(const std::string& text, int width, const MeasureText& measure);

struct BoxWords {
    SDL_Point box;
    std::vector<std::string> lines;
};

/// The box for the text: at least `smallest`, with `besides` of its width and height kept for its margins
/// and buttons, and lines of `lineHeight`. It grows taller to show every line, and wider when that would not
/// fit on the screen, but never beyond the screen.
BoxWords fitWords(const std::string& text, SDL_Point smallest, SDL_Point besides, SDL_Point screen,
                  int lineHeight, const MeasureText& measure);

}  // namespace host
