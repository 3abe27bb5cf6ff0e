#include "host/desktop/BoxWords.h"

#include <algorithm>

namespace host {

namespace {

/// Where the parts of a word may break: after each slash but a leading one, which stays with the name after
/// it.
std::vector<std::string> partsOf(const std::string& word) {
    std::vector<std::string> parts;
    std::size_t start = 0;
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
            lines_.push_back(word);
        } else {
            if (!lines_.back().empty()) addLine();
            for (const std::string& part : partsOf(word)) addPart(part);
        }
    }

    std::vector<std::string> take() { return std::move(lines_); }

private:
    std::string spaced(const std::string& word) const { return lines_.back().empty() ? word : ' ' + word; }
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
            if (!fits(character) && !lines_.back().empty()) addLine();
            lines_.back() += character;
            at = end;
        }
    }

    int width_;
    const MeasureText& measure_;
    std::vector<std::string> lines_{1};
};

}  // namespace

std::vector<std::string> wrapWords(const std::string& text, int width, const MeasureText& measure) {
    Lines lines{width, measure};
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find_first_of(" \n", start);
        const std::string word = text.substr(start, end == std::string::npos ? end : end - start);
        if (!word.empty()) lines.addWord(word);
        if (end == std::string::npos) break;
        if (text[end] == '\n') lines.addLine();
        start = end + 1;
    }
    return lines.take();
}

BoxWords fitWords(const std::string& text, SDL_Point smallest, SDL_Point besides, SDL_Point screen,
                  int lineHeight, const MeasureText& measure) {
    // A tenth wider at each step, until the lines fit the screen's height or the box is as wide as the
    // screen.
    const int step = std::max(smallest.x / 10, 1);
    for (int width = std::min(smallest.x, screen.x);; width = std::min(width + step, screen.x)) {
        std::vector<std::string> lines = wrapWords(text, width - besides.x, measure);
        const int height = std::max(smallest.y, besides.y + lineHeight * static_cast<int>(lines.size()));
        if (height <= screen.y || width == screen.x)
            return {{width, std::min(height, screen.y)}, std::move(lines)};
    }
}

}  // namespace host
