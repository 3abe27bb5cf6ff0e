// The table of options by which a program reads its command line and gives its usage.
#include "host/options/Options.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

using namespace host;

namespace {

// A table with options that neither program has, as options newly added to one would be.
struct ReadingOptions : testing::Test {
    /// What the words set, in order, or why they were refused.
    std::string outcome(std::vector<std::string> words) {
        // The pointers lead into the strings of words itself, which is this call's own copy, so
        // they stay valid until readOptions returns as long as words is not changed after this.
        std::vector<char*> given;
        for (std::string& word : words) given.push_back(word.data());
        // The callbacks of the table append to this one vector, so without the clearing a second
        // call in the same test would also report the first one's words.
        set.clear();
        try {
            return readOptions(table, given) ? fmt::format("{}", fmt::join(set, ", ")) : "usage";
        } catch (const BadOption& bad) {
            // The fault indexes this array, so the texts must stand in the order of its
            // enumerators, with one for each.
            constexpr const char* kFaults[] = {"not an option", "no folder", "an option for a folder",
                                               "a bad value"};
            return fmt::format("{}: {} [{}]", kFaults[static_cast<int>(bad.fault)], bad.option, bad.word);
        }
    }

    std::vector<std::string> set;
    const Option table[3] = {
        {"--into", Option::Takes::folder, "DIR", "keep it all in DIR",
         [this](const std::string& word) { set.push_back("into " + word); }},
        {"--count",
         Option::Takes::value,
         "N",
         {},
         [this](const std::string& word) { set.push_back("count " + word); },
         true},
        {"--quiet",
         Option::Takes::nothing,
         {},
         "say nothing",
         [this](const std::string&) { set.push_back("quiet"); }},
    };
};

TEST_F(ReadingOptions, AWordOfTheTableIsNeverTakenForAFolder) {
    // Neither --help nor -h is in the table, yet both are refused as a folder just as its own
    // options are.
    for (const char* word : {"--into", "--count", "--quiet", "--help", "-h"}) {
        EXPECT_EQ(outcome({"--into", word}), fmt::format("an option for a folder: --into [{}]", word));
    }
    EXPECT_EQ(outcome({"--into", ""}), "no folder: --into []");
    // A missing word and an empty one end in the same answer, with nothing between the brackets.
    EXPECT_EQ(outcome({"--quiet", "--into"}), "no folder: --into []");
    EXPECT_EQ(outcome({"--into", "my --quiet"}), "into my --quiet");
}

TEST_F(ReadingOptions, SetsInTheOrderGivenStopsAtHelpAndNamesAStrayWord) {
    EXPECT_EQ(outcome({"--count", "3", "--quiet", "--into", "a b", "--count", "4"}),
              "count 3, quiet, into a b, count 4");
    // The brackets hold the word after the stray one, and what --quiet had set before is not
    // reported.
    EXPECT_EQ(outcome({"--quiet", "stray", "--count"}), "not an option: stray [--count]");
    EXPECT_EQ(outcome({"--quiet", "-h", "stray"}), "usage");
    EXPECT_EQ(outcome({"--quiet", "--help"}), "usage");
    EXPECT_EQ(outcome({}), "");
}

TEST_F(ReadingOptions, TheUsageListsEveryOptionAndExplainsThoseThatHaveHelp) {
    // Only --count may be repeated, hence its dots. Having no help, it gets no line below, and
    // --quiet is padded to the ten characters of "--into DIR".
    EXPECT_EQ(usage("prog", table),
              "usage: prog [--into DIR] [--count N]... [--quiet]\n"
              "\n"
              "  --into DIR  keep it all in DIR\n"
              "  --quiet     say nothing\n");
    // With no help to show, the empty line before the list goes too.
    EXPECT_EQ(usage("prog", std::span{table}.subspan(1, 1)), "usage: prog [--count N]...\n");
}

}  // namespace
