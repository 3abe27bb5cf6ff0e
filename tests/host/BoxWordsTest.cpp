// The desktop's message box: how its words are broken into lines and how large it grows for them.
#include "host/desktop/BoxWords.h"

#include <gmock/gmock.h>

using namespace host;
using testing::ElementsAreArray;

namespace {

/// Ten pixels a character, however many bytes it takes.
int measure(const std::string& text) {
    return 10 * static_cast<int>(std::ranges::count_if(text, [](char c) { return (c & 0xC0) != 0x80; }));
}

TEST(DesktopBoxWords, LinesBreakAtSpacesAndALongFoldersNameAfterItsSlashes) {
    const struct {
        std::string text;
        std::vector<std::string> lines;  // of ten characters at most
    } cases[] = {
        {"Leave?", {"Leave?"}},
        {"one two three", {"one two", "three"}},
        {"said so\n/ab/cd", {"said so", "/ab/cd"}},
        {"in /home/child/pictures/x", {"in", "/home/", "child/", "pictures/x"}},
        {"/averyverylongname/x", {"/averyvery", "longname/x"}},
        {"in /home/averyverylongname", {"in", "/home/", "averyveryl", "ongname"}},
        {"ééééééééééé", {"éééééééééé", "é"}},
    };
    for (const auto& [text, lines] : cases) {
        EXPECT_THAT(wrapWords(text, 100, measure), ElementsAreArray(lines)) << text;
    }
}

TEST(DesktopBoxWords, TheBoxGrowsTallerToItsWordsAndWiderOnlyWhenTheScreenIsTooLow) {
    // Beside the margins, lines of 40 characters: the question, and four folders of ten characters a line.
    constexpr SDL_Point kSmallest{420, 200}, kBesides{20, 140}, kScreen{800, 600};
    constexpr int kLine = 30;
    const auto folder = [](int depth) {
        std::string name = "Progress cannot be saved in\n";
        for (int level = 0; level < depth; ++level) name += "folder" + std::to_string(100 + level) + "/";
        return name;
    };
    const struct {
        std::string text;
        SDL_Point box;
    } tall[] = {
        {"Leave the salon?", kSmallest},       {folder(4), kSmallest},
        {folder(5), {420, 140 + 3 * kLine}},   {folder(20), {420, 140 + 6 * kLine}},
        {folder(56), {420, 140 + 15 * kLine}},
    };
    for (const auto& [text, box] : tall) {
        const BoxWords words = fitWords(text, kSmallest, kBesides, kScreen, kLine, measure);
        EXPECT_EQ(words.box.x, box.x) << text;
        EXPECT_EQ(words.box.y, box.y) << text;
    }
    // Sixteen lines of the smallest box's width would not fit on the screen.
    for (const int depth : {60, 1000}) {
        const BoxWords words = fitWords(folder(depth), kSmallest, kBesides, kScreen, kLine, measure);
        EXPECT_GT(words.box.x, kSmallest.x) << depth;
        EXPECT_LE(words.box.x, kScreen.x) << depth;
        EXPECT_LE(words.box.y, kScreen.y) << depth;
        for (const std::string& line : words.lines) EXPECT_LE(measure(line), words.box.x - kBesides.x);
    }
    EXPECT_EQ(fitWords(folder(1000), kSmallest, kBesides, kScreen, kLine, measure).box.x, kScreen.x);
}

}  // namespace
