#include "host/desktop/BoxFonts.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <stdexcept>
#include <utility>

namespace host {

namespace {

/// The face that the game's own font takes its Latin letters from, which fontconfig puts first of the fonts
/// that it offers when the system has it: so the box looks like the game's.
constexpr const char* kGameFace = "Comic Neue:bold";

}  // namespace

/// A font file, opened once a character is looked for in it. Of a system's font, fontconfig knows which
/// characters it has without opening it.
struct BoxFonts::Face {
    std::string file;
    int index = 0;
    FcCharSet* characters = nullptr;
    bool tried = false;
    TTF_Font* font = nullptr;

    Face(std::string file, int index, FcCharSet* characters)
        : file(std::move(file)), index(index), characters(characters) {}
    ~Face() {
        if (font) TTF_CloseFont(font);
        if (characters) FcCharSetDestroy(characters);
    }
};

BoxFonts::BoxFonts(const std::filesystem::path& gameFont, int size) : size_(size) {
    TTF_Init();
    if (FcConfig* config = FcInitLoadConfigAndFonts()) {
        FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(kGameFace));
        FcConfigSubstitute(config, wanted, FcMatchPattern);
        FcDefaultSubstitute(wanted);
        FcResult result;
        // Trimmed to the fonts that each have a character that none before them has.
        if (FcFontSet* fonts = FcFontSort(config, wanted, FcTrue, nullptr, &result)) {
            for (int at = 0; at < fonts->nfont; ++at) {
                FcPattern* font = fonts->fonts[at];
                FcChar8* file = nullptr;
                FcCharSet* characters = nullptr;
                FcBool scalable = FcFalse;
                int index = 0;
                if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch ||
                    FcPatternGetCharSet(font, FC_CHARSET, 0, &characters) != FcResultMatch ||
                    FcPatternGetBool(font, FC_SCALABLE, 0, &scalable) != FcResultMatch || !scalable) {
                    continue;
                }
                FcPatternGetInteger(font, FC_INDEX, 0, &index);
                faces_.push_back(std::make_unique<Face>(reinterpret_cast<const char*>(file), index,
                                                        FcCharSetCopy(characters)));
            }
            FcFontSetDestroy(fonts);
        }
        FcPatternDestroy(wanted);
        FcConfigDestroy(config);
    }
    faces_.push_back(std::make_unique<Face>(gameFont.string(), 0, nullptr));
    if (!opened(faces_.size() - 1)) {
        const std::string error = TTF_GetError();
        faces_.clear();
        TTF_Quit();
        throw std::runtime_error(error);
    }
}

BoxFonts::~BoxFonts() {
    faces_.clear();
    TTF_Quit();
}

TTF_Font* BoxFonts::opened(std::size_t font) {
    Face& face = *faces_.at(font);
    if (!std::exchange(face.tried, true)) face.font = TTF_OpenFontIndex(face.file.c_str(), size_, face.index);
    return face.font;
}

std::optional<std::size_t> BoxFonts::fontOf(char32_t character) {
    const auto [known, added] = fontOf_.try_emplace(character);
    for (std::size_t font = 0; added && font < faces_.size(); ++font) {
        const Face& face = *faces_[font];
        if (face.characters && !FcCharSetHasChar(face.characters, character)) continue;
        if (TTF_Font* opened = this->opened(font); opened && TTF_GlyphIsProvided32(opened, character)) {
            known->second = font;
            break;
        }
    }
    return known->second;
}

std::vector<Run> BoxFonts::runsOf(const std::string& text) {
    return host::runsOf(text, [this](char32_t character) { return fontOf(character); });
}

int BoxFonts::measure(const std::string& text) {
    int width = 0;
    for (const Run& run : runsOf(text)) {
        int runWidth = 0;
        TTF_SizeUTF8(opened(run.font), run.text.c_str(), &runWidth, nullptr);
        width += runWidth;
    }
    return width;
}

/// The font of the words' letters, whose lines the others keep to.
TTF_Font* BoxFonts::letters() {
    return opened(fontOf(U'x').value_or(faces_.size() - 1));
}

int BoxFonts::lineHeight() {
    return TTF_FontLineSkip(letters());
}

void BoxFonts::write(SDL_Surface* onto, const std::string& text, SDL_Point at, SDL_Color color) {
    const int baseline = at.y + TTF_FontAscent(letters());
    for (const Run& run : runsOf(text)) {
        TTF_Font* font = opened(run.font);
        SDL_Surface* drawn = TTF_RenderUTF8_Blended(font, run.text.c_str(), color);
        if (!drawn) throw std::runtime_error(TTF_GetError());
        SDL_Rect place{at.x, baseline - TTF_FontAscent(font), 0, 0};
        SDL_BlitSurface(drawn, nullptr, onto, &place);
        SDL_FreeSurface(drawn);
        int width = 0;
        TTF_SizeUTF8(font, run.text.c_str(), &width, nullptr);
        at.x += width;
    }
}

}  // namespace host
