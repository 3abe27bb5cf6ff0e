// How the desktop's message box lays out its words: each character in a font that has it, on lines that fit,
// a long folder's name broken after its slashes, in a box as large as they need and the screen allows. It
// needs no window, so it is tested apart.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace host {

/// The box's measures, in pixels. The smallest box; one grows to its words.
inline constexpr SDL_Point kSmallestBox{420, 200};
inline constexpr SDL_Point kButtonSize{170, 52};
/// Around the words and the buttons, and between the box and the edges of the screen.
inline constexpr int kBoxMargin = 24;
/// The ring around the button that Return presses, apart from the button by a strip of paper.
inline constexpr int kRingGap = 3;
inline constexpr int kRingWidth = 4;

/// A piece of text that one font draws.
struct Run {
    std::size_t font;
    std::string text;

    bool operator==(const Run&) const = default;
};

/// The font that draws a character: the first of the box's fonts that has it, if one does.
using FontOf = std::function<std::optional<std::size_t>(char32_t)>;

/// The text in runs, each character in the font that draws it. A character that no font has, and a byte
/// that is not UTF-8, is drawn as a '?'.
std::vector<Run> runsOf(const std::string& text, const FontOf& fontOf);

/// How wide a run of text is drawn, in pixels.
using MeasureText = std::function<int(const std::string&)>;

/// The text on lines no wider than `width`. Lines break at the text's own line breaks and at its spaces; a
/// word too wide for a line of its own, as a long folder's name is, breaks after its slashes, and a part that
/// is still too wide between two of its characters.
std::vector<std::string> wrapWords(const std::string& text, int width, const MeasureText& measure);

struct BoxWords {
    SDL_Point box;
    std::vector<std::string> lines;
    /// Where the first line's top lies in the box.
    int top = 0;
};

/// The box for the text: at least `smallest`, with `besides` of its width and height kept for its margins
/// and buttons, and lines of `lineHeight`, within `room`. It grows wider first, until each of the text's own
/// lines fits on one line or the box is as wide as the room, and then taller. Should the lines still not fit,
/// the text's last line, where a message names a folder, loses its middle to an ellipsis, keeping its start
/// and its last folder, so that the first line and the buttons stay in sight.
BoxWords fitWords(const std::string& text, SDL_Point smallest, SDL_Point besides, SDL_Point room,
                  int lineHeight, const MeasureText& measure);

/// The message box's words on a screen of that size, less a margin all round, in lines of `lineHeight`.
/// The words stand in the middle above the buttons.
BoxWords layOutBox(const std::string& message, SDL_Point screen, int lineHeight, const MeasureText& measure);

/// The place of a button in the box: they stand in a centred row along the bottom.
SDL_Rect buttonRect(std::size_t index, std::size_t count, SDL_Point box);

}  // namespace host
