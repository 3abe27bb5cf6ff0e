// The fonts that the desktop's message box draws its words with. The game's own font has only the letters
// that the game shows, and a folder's name may hold any: each character comes from the first font that has
// it, of the system's fonts that fontconfig offers, closest first to the game's own face, and then the
// game's.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/desktop/BoxWords.h"

struct _TTF_Font;

namespace host {

class BoxFonts {
public:
    /// Throws std::runtime_error when the game's font cannot be opened.
    BoxFonts(const std::filesystem::path& gameFont, int size);
    ~BoxFonts();
    BoxFonts(const BoxFonts&) = delete;
    BoxFonts& operator=(const BoxFonts&) = delete;

    /// The font that draws the character, if any does.
    std::optional<std::size_t> fontOf(char32_t character);
    std::vector<Run> runsOf(const std::string& text);
    /// How wide the text is drawn.
    int measure(const std::string& text);
    /// The distance from one line to the next.
    int lineHeight();
    /// Draws the text onto the surface, its top left corner at `at`.
    void write(SDL_Surface* onto, const std::string& text, SDL_Point at, SDL_Color color);

private:
    struct Face;
    _TTF_Font* opened(std::size_t font);
    _TTF_Font* letters();

    /// The system's fonts, in order, and last the game's.
    std::vector<std::unique_ptr<Face>> faces_;
    std::map<char32_t, std::optional<std::size_t>> fontOf_;
    int size_;
};

}  // namespace host
