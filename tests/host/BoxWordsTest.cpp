// The desktop's message box: which font draws each character, how its words are broken into lines and how
// large it grows for them.
#include "host/desktop/BoxFonts.h"
#include "host/desktop/BoxWords.h"
#include "host/headless/HeadlessGame.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

using namespace host;
using namespace testing;

namespace {

/// Ten pixels a character, however many bytes it takes.
int measure(const std::string& text) {
    return 10 * static_cast<int>(std::ranges::count_if(text, [](char c) { return (c & 0xC0) != 0x80; }));
}

TEST(DesktopBoxWords, EachCharacterIsDrawnByTheFirstFontThatHasItAndByNoneAQuestionMark) {
    // The first font has the letters a to z, the second those and ż and '?'; neither has € or a capital.
    const FontOf fontOf = [](char32_t character) -> std::optional<std::size_t> {
        if (character >= U'a' && character <= U'z') return 0;
        if (character == U'ż' || character == U'?') return 1;
        return std::nullopt;
    };
    const struct {
        std::string text;
        std::vector<host::Run> runs;
    } cases[] = {
        {"abc", {{0, "abc"}}},
        {"żaneta", {{1, "ż"}, {0, "aneta"}}},
        {"a€ż?b", {{0, "a"}, {1, "?ż?"}, {0, "b"}}},
        {"Ab", {{1, "?"}, {0, "b"}}},
        // Bytes that are not UTF-8: a lone continuation, a character cut short, and one written long.
        {"a\x80z\xC5", {{0, "a"}, {1, "?"}, {0, "z"}, {1, "?"}}},
        {"\xC0\xAFz", {{1, "??"}, {0, "z"}}},
    };
    for (const auto& [text, runs] : cases) EXPECT_THAT(runsOf(text, fontOf), ElementsAreArray(runs)) << text;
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

TEST(DesktopBoxWords, TheBoxGrowsWiderFirstThenTallerAndANameTooLongForItLosesItsMiddle) {
    // Within the room, lines of 40 characters at most, and of 60 in the room's width: ten lines of 30 pixels.
    constexpr SDL_Point kSmallest{420, 200}, kBesides{20, 140}, kRoom{620, 440};
    constexpr int kLine = 30;
    const std::string question = "Progress cannot be saved in\n";
    const struct {
        std::string text;
        SDL_Point box;
        std::vector<std::string> lines;
    } cases[] = {
        {"Leave the salon?", kSmallest, {"Leave the salon?"}},
        {question + "/home/ab", kSmallest, {"Progress cannot be saved in", "/home/ab"}},
        // Wider, not broken: a name of 49 characters without spaces.
        {question + "/" + std::string(48, 'x'),
         {510, 200},
         {"Progress cannot be saved in", "/" + std::string(48, 'x')}},
        // As wide as the room, and then taller.
        {question + "/" + std::string(119, 'y'),
         {620, 140 + 3 * kLine},
         {"Progress cannot be saved in", "/" + std::string(59, 'y'), std::string(60, 'y')}},
        // Too long for ten lines: its start and its last folder, with the slash before it.
        {question + "/" + std::string(700, 'z') + "/last/",
         {620, 440},
         {"Progress cannot be saved in", "/" + std::string(59, 'z'), std::string(60, 'z'),
          std::string(60, 'z'), std::string(60, 'z'), std::string(60, 'z'), std::string(60, 'z'),
          std::string(60, 'z'), std::string(60, 'z'), std::string(53, 'z') + "…/last/"}},
        // A last folder too long for half of what is kept keeps its end; no character is ever split.
        {question + std::string(300, 'a') + std::string(300, 'b') + "ż",
         {620, 440},
         {"Progress cannot be saved in", std::string(60, 'a'), std::string(60, 'a'), std::string(60, 'a'),
          std::string(60, 'a'), std::string(30, 'a') + "…" + std::string(29, 'b'), std::string(60, 'b'),
          std::string(60, 'b'), std::string(60, 'b'), std::string(59, 'b') + "ż"}},
    };
    for (const auto& [text, box, lines] : cases) {
        const BoxWords words = fitWords(text, kSmallest, kBesides, kRoom, kLine, measure);
        EXPECT_EQ(words.box.x, box.x) << text;
        EXPECT_EQ(words.box.y, box.y) << text;
        EXPECT_THAT(words.lines, ElementsAreArray(lines)) << text;
    }
}

/// Names of folders that a box tells of, with the characters that they hold.
std::vector<std::string> folderNames() {
    std::string polish = "/home/żaneta";
    while (measure(polish) < 6000) polish += fmt::format("/Łódź’s “café” – 5€ — {}", polish.size());
    std::string deep;
    for (int level = 0; deep.size() < 600; ++level) deep += fmt::format("/progress{}", level);
    return {"/home/żaneta/.local/share/sparkle-salon",
            "/home/" + std::string(43, 'x'),
            "/home/child/" + std::string(600, 'w'),
            deep,
            polish,
            "/home/zaneta/Zażółć gęślą jaźń/€100 – łatwo/ten’s"};
}

TEST(DesktopBoxWords, AtEachScreenSizeEveryLineShowsBetweenTheTopAndTheButtonsInFontsThatHaveIt) {
    BoxFonts fonts{builtPackage() / "font.ttf", 23};
    const MeasureText measure = [&fonts](const std::string& text) { return fonts.measure(text); };
    const int lineHeight = fonts.lineHeight();
    const std::string question = "Progress cannot be saved in";
    for (const SDL_Point screen :
         {SDL_Point{640, 480}, {800, 600}, {1280, 1024}, {1080, 1920}, {1920, 1080}}) {
        for (const std::string& name : folderNames()) {
            SCOPED_TRACE(fmt::format("{} by {}: {}", screen.x, screen.y, name));
            const BoxWords words = layOutBox(question + "\n" + name, screen, lineHeight, measure);
            EXPECT_LE(words.box.x, screen.x - 2 * kBoxMargin);
            EXPECT_LE(words.box.y, screen.y - 2 * kBoxMargin);
            EXPECT_GE(words.top, kBoxMargin);
            const int ring = buttonRect(0, 1, words.box).y - kRingGap - kRingWidth;
            EXPECT_LE(words.top + lineHeight * static_cast<int>(words.lines.size()), ring - kBoxMargin / 2);
            ASSERT_FALSE(words.lines.empty());
            EXPECT_EQ(words.lines.front(), question);
            std::string shown;
            for (const std::string& line : words.lines) {
                EXPECT_LE(measure(line), words.box.x - 2 * kBoxMargin) << line;
                if (&line != &words.lines.front()) shown += line;
                for (const host::Run& run : fonts.runsOf(line))
                    EXPECT_THAT(run.text, Not(HasSubstr("?"))) << line;
            }
            // The whole name, or its start and its last folder; the lines leave out the spaces that they
            // break at.
            std::erase(shown, ' ');
            const std::string unspaced = [&] {
                std::string unspaced = name;
                std::erase(unspaced, ' ');
                return unspaced;
            }();
            const std::size_t cut = shown.find("…");
            if (cut == std::string::npos) {
                EXPECT_EQ(shown, unspaced);
            } else {
                EXPECT_TRUE(unspaced.starts_with(shown.substr(0, cut)));
                EXPECT_TRUE(unspaced.ends_with(shown.substr(cut + std::string("…").size())));
                if (const std::string last = unspaced.substr(unspaced.rfind('/')); last.size() < 40) {
                    EXPECT_TRUE(shown.ends_with(last));
                }
                EXPECT_GT(name.size(), 400u);
            }
            // A name that fits a line of the widest box stays on one line.
            if (measure(name) <= screen.x - 4 * kBoxMargin) {
                EXPECT_EQ(words.lines.size(), 2u);
            }
        }
    }
    // A character that no font has is a question mark; one of the name stays as it is.
    EXPECT_THAT(fonts.runsOf("a\u0378b\xFF"), Each(Field(&host::Run::text, Not(HasSubstr("\u0378")))));
    std::string drawn;
    for (const host::Run& run : fonts.runsOf("ż\u0378ł\xFF")) drawn += run.text;
    EXPECT_EQ(drawn, "ż?ł?");
}

}  // namespace
