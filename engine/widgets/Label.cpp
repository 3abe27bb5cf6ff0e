/*
 * Renders text with SDL_ttf into an image of the label's own and shows that image as the sprite's
 * texture. Each change of text typesets it again at the stored font size and box. The opened fonts
 * are shared by all labels through one service.
 */
#include "engine/widgets/Label.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/Log.h"
#include "engine/storage/Package.h"

namespace engine {
namespace {

constexpr std::string_view kFontFile = "font.ttf";

/// The package's font, opened once for each size.
class Fonts {
public:
    Fonts() { TTF_Init(); }
    // The fonts must be closed before TTF_Quit shuts the library down.
    ~Fonts() {
        for (const auto& [pixels, font] : bySize_) TTF_CloseFont(font);
        TTF_Quit();
    }

    TTF_Font* sized(int pixels) {
        const auto [entry, isNew] = bySize_.try_emplace(pixels);
        // A font that failed to open stays in the map as null, so each size is tried and reported
        // once.
        if (isNew) entry->second = open(pixels);
        return entry->second;
    }

private:
    static TTF_Font* open(int pixels) {
        if (!package().exists(kFontFile)) {
            package().reportMissing(kFontFile);
            return nullptr;
        }
        TTF_Font* font = TTF_OpenFont(package().path(kFontFile).c_str(), pixels);
        if (font) {
            TTF_SetFontHinting(font, TTF_HINTING_NONE);
            TTF_SetFontWrappedAlign(font, TTF_WRAPPED_ALIGN_CENTER);
        } else {
            logLine("Damaged font: {}", TTF_GetError());
        }
        return font;
    }

    std::map<int, TTF_Font*> bySize_;
};

int toPixels(float points) {
    return static_cast<int>(std::lround(points * kPixelsPerPoint));
}

Image typeset(const std::string& text, float fontSize, Size box) {
    TTF_Font* font = service<Fonts>().sized(toPixels(fontSize));
    // A negative width would turn into a huge unsigned one. At 0, SDL_ttf breaks lines only at
    // newlines.
    const auto wrapWidth = static_cast<Uint32>(std::max(toPixels(box.width), 0));
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> line{
        font ? TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), {255, 255, 255, 255}, wrapWidth) : nullptr,
        SDL_FreeSurface};
    if (!line) return {};

    // Whole points, so that a centred label sits on the pixel grid.
    Image image = Rect::of(box).empty() ? Image{line->w + line->w % 2, line->h + line->h % 2}
                                        : Image{toPixels(box.width), toPixels(box.height)};
    // Negative when the text is larger than the box. Text 50 pixels wide in a box of 40 gives left
    // = -5, so the loop copies columns 5 to 44 and cuts both sides evenly.
    const int left = (image.width - line->w) / 2;
    const int top = (image.height - line->h) / 2;
    for (int y = std::max(0, -top); y < std::min(line->h, image.height - top); ++y) {
        // The pitch is in bytes and may include padding, so a row's start is not simply y times
        // the width.
        const auto* row = static_cast<const Uint32*>(line->pixels) + y * line->pitch / 4;
        for (int x = std::max(0, -left); x < std::min(line->w, image.width - left); ++x) {
            // Blended text is ARGB with its coverage in the top byte. Only that is taken, and the
            // colour is always white, ready for the sprite's tint.
            image.at(left + x, top + y) = premultiplied(kWhite, static_cast<int>(row[x] >> 24));
        }
    }
    return image;
}

}  // namespace

Label* Label::create(std::string_view text, std::string_view /*fontName*/, float fontSize, Size box) {
    auto* label = make<Label>();
    // Font size and box must be set before setText, which typesets with them.
    label->fontSize_ = fontSize;
    label->box_ = box;
    label->setText(text);
    return label;
}

void Label::setText(std::string_view text) {
    text_ = text;
    Image image = typeset(text_, fontSize_, box_);
    if (image.empty()) {
        // Clears what an earlier text showed; the label still keeps its box as its size.
        setTextureRect({});
        setSize(box_);
    } else {
        show(Frame::whole(Texture::create(std::move(image))));
    }
}

}  // namespace engine
