/*
 * Breaks a message into lines, sizes the box around them, and splits text by font. layOutBox sets
 * aside what the margins and buttons take and calls fitWords, which picks the width first and then
 * wraps the text with wrapWords. If that gives too many lines, it wraps again with the last line
 * of the text shortened, until it has found how much of it fits. Widths and fonts come from the
 * functions that the caller passes in.
 */
#include "host/desktop/BoxWords.h"

#include <algorithm>
#include <string_view>

#include "host/desktop/Characters.h"

namespace host {

namespace {

/// Where the parts of a word may break: after each slash but a leading one, which stays with the name after
/// it.
std::vector<std::string> partsOf(const std::string& word) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // The search starts at 1 to pass over a leading slash: "/home/ann/" gives "/home/" and "ann/".
    for (std::size_t slash = word.find('/', 1); slash != std::string::npos;
         slash = word.find('/', slash + 1)) {
        parts.push_back(word.substr(start, slash + 1 - start));
        start = slash + 1;
    }
    if (start < word.size()) parts.push_back(word.substr(start));
    return parts;
}

/// Puts words and their parts on lines, each on the last line where it fits.
class Lines {
public:
    Lines(int width, const MeasureText& measure) : width_(width), measure_(measure) {}

    void addLine() { lines_.emplace_back(); }

    void addWord(const std::string& word) {
        if (fits(spaced(word))) {
            lines_.back() += spaced(word);
        } else if (fitsAlone(word)) {
            // This leaves no empty line behind: on an empty line, a word that fits alone has
            // already passed the test above.
            lines_.push_back(word);
        } else {
            if (!lines_.back().empty()) addLine();
            for (const std::string& part : partsOf(word)) addPart(part);
        }
    }

    std::vector<std::string> take() { return std::move(lines_); }

private:
    std::string spaced(const std::string& word) const { return lines_.back().empty() ? word : ' ' + word; }
    // Measures the joined line, as the widths of its pieces need not add up to its own.
    bool fits(const std::string& more) const { return measure_(lines_.back() + more) <= width_; }
    bool fitsAlone(const std::string& text) const { return measure_(text) <= width_; }

    void addPart(const std::string& part) {
        if (fitsAlone(part)) {
            if (!fits(part)) addLine();
            lines_.back() += part;
            return;
        }
        // On a line of its own, and then between characters, never inside one.
        if (!lines_.back().empty()) addLine();
        for (std::size_t at = 0; at < part.size();) {
            std::size_t end = at + 1;
            while (end < part.size() && (static_cast<unsigned char>(part[end]) & 0xC0) == 0x80) ++end;
            const std::string character = part.substr(at, end - at);
            // A character wider than the whole line still goes onto an empty one, so the loop
            // moves on and leaves no blank lines.
            if (!fits(character) && !lines_.back().empty()) addLine();
            lines_.back() += character;
            at = end;
        }
    }

    int width_;
    const MeasureText& measure_;
    // One empty line to begin with, so that lines_.back() exists before the first word.
    std::vector<std::string> lines_{1};
};

}  // namespace

std::vector<std::string> wrapWords(const std::string& text, int width, const MeasureText& measure) {
    Lines lines{width, measure};
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find_first_of(" \n", start);
        const std::string word = text.substr(start, end == std::string::npos ? end : end - start);
        // Spaces in a row give empty words, which are dropped, while two line breaks in a row
        // leave an empty line.
        if (!word.empty()) lines.addWord(word);
        if (end == std::string::npos) break;
        if (text[end] == '\n') lines.addLine();
        start = end + 1;
    }
    return lines.take();
}

std::vector<Run> runsOf(const std::string& text, const FontOf& fontOf) {
    std::vector<Run> runs;
    for (std::string_view rest = text; !rest.empty();) {
        const Character character = firstCharacter(rest);
        // A length of 0 means that no valid character starts here. The byte is then replaced below
        // and stepped over alone, so that the loop ends.
        std::optional<std::size_t> font = character.length ? fontOf(character.code) : std::nullopt;
        std::string drawn{rest.substr(0, character.length)};
        if (!font) {
            font = fontOf(U'?').value_or(0);
            drawn = "?";
        }
        if (runs.empty() || runs.back().font != *font) runs.push_back({*font, ""});
        runs.back().text += drawn;
        rest.remove_prefix(std::max<std::size_t>(character.length, 1));
    }
    return runs;
}

namespace {

/// Where each character of the text starts, and where the text ends. A byte that is not UTF-8 counts as a
/// character.
std::vector<std::size_t> characterStarts(std::string_view text) {
    std::vector<std::size_t> starts;
    for (std::size_t at = 0; at < text.size();
         at += std::max<std::size_t>(firstCharacter(text.substr(at)).length, 1)) {
        starts.push_back(at);
    }
    // With the end listed too, entry n is where the first n characters stop, for every n up to the
    // full count.
    starts.push_back(text.size());
    return starts;
}

/// A name that keeps only some of its characters: its start, an ellipsis, and its last folder with the
/// slash before it. Of a last folder too long for half of them, as of a name without slashes, it keeps the
/// end.
class Shortened {
public:
    explicit Shortened(std::string name) : name_(std::move(name)), starts_(characterStarts(name_)) {
        // Starting two bytes before the end passes over a closing slash: the last folder of
        // "/home/ann/" is "/ann/", 5 characters.
        const std::size_t slash = name_.size() > 1 ? name_.rfind('/', name_.size() - 2) : std::string::npos;
        const auto before = std::ranges::lower_bound(starts_, slash) - starts_.begin();
        lastFolder_ = slash == std::string::npos ? length() : length() - before;
    }

    std::size_t length() const { return starts_.size() - 1; }

    // `kept` must not exceed length(). With 6 kept of "/home/ann/", half go to the end, which
    // gives "/ho…nn/". A last folder shorter than half leaves the rest to the start.
    std::string keeping(std::size_t kept) const {
        const std::size_t end = std::min(lastFolder_, kept / 2);
        return name_.substr(0, starts_[kept - end]) + "…" + name_.substr(starts_[length() - end]);
    }

private:
    std::string name_;
    std::vector<std::size_t> starts_;
    std::size_t lastFolder_;
};

}  // namespace

BoxWords fitWords(const std::string& text, SDL_Point smallest, SDL_Point besides, SDL_Point room,
                  int lineHeight, const MeasureText& measure) {
    int widest = 0;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        widest = std::max(widest, measure(text.substr(start, end - start)));
        start = end + 1;
    }
    // The room has the last word, even over the smallest width. A widest line of 500 with 48
    // besides asks for 548, which leaves the wrapping exactly the 500 that the line needs.
    const int width = std::min(std::max(smallest.x, besides.x + widest), room.x);
    const auto lines = [&](const std::string& words) { return wrapWords(words, width - besides.x, measure); };
    const auto fits = [&](const std::vector<std::string>& lines) {
        return besides.y + lineHeight * static_cast<int>(lines.size()) <= room.y;
    };
    const auto box = [&](std::vector<std::string> lines) {
        const int height = std::max(smallest.y, besides.y + lineHeight * static_cast<int>(lines.size()));
        return BoxWords{{width, std::min(height, room.y)}, std::move(lines)};
    };

    std::vector<std::string> whole = lines(text);
    if (fits(whole)) return box(std::move(whole));
    // As much of the name as fits, found by halves.
    const std::size_t nameStart = text.rfind('\n') + 1;  // 0 when there is no line break
    const Shortened name{text.substr(nameStart)};
    const auto keeping = [&](std::size_t kept) {
        return lines(text.substr(0, nameStart) + name.keeping(kept));
    };
    // `tooMany` is known not to fit, since the whole name did not, and `fitting` starts at 0
    // without a test, as the least there is to show. A name of 10 characters is tried at 5, then
    // at 7 or 2.
    std::size_t fitting = 0, tooMany = name.length();
    while (tooMany - fitting > 1) {
        const std::size_t kept = (fitting + tooMany) / 2;
        (fits(keeping(kept)) ? fitting : tooMany) = kept;
    }
    return box(keeping(fitting));
}

BoxWords layOutBox(const std::string& message, SDL_Point screen, int lineHeight, const MeasureText& measure) {
    // The three margins in the height lie above the words, between them and the ring, and below
    // the buttons: 72 + 3 + 4 + 52 = 131.
    constexpr SDL_Point kBesides{2 * kBoxMargin, 3 * kBoxMargin + kRingGap + kRingWidth + kButtonSize.y};
    BoxWords words = fitWords(message, kSmallestBox, kBesides,
                              {screen.x - 2 * kBoxMargin, screen.y - 2 * kBoxMargin}, lineHeight, measure);
    // The top is the same for each button of a row, so the first of one will do. In a box 200 high
    // it is 124, and a single line of 30 starts at 47.
    const int above = buttonRect(0, 1, words.box).y;
    words.top = std::max((above - lineHeight * static_cast<int>(words.lines.size())) / 2, kBoxMargin);
    return words;
}

SDL_Rect buttonRect(std::size_t index, std::size_t count, SDL_Point box) {
    const int pitch = kButtonSize.x + kBoxMargin;
    // Each pitch includes a margin, one more than lies between the buttons, which the added margin
    // makes up for. Two buttons in a box 420 wide start at 28 and 222, which leaves 28 on either
    // side.
    const int left = (box.x + kBoxMargin - static_cast<int>(count) * pitch) / 2;
    return {left + static_cast<int>(index) * pitch, box.y - kBoxMargin - kButtonSize.y, kButtonSize.x,
            kButtonSize.y};
}

}  // namespace host
