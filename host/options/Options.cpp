/*
 * Reads a command line by a table of options and writes the usage from the same table. readOptions
 * goes from left to right and calls setters as it goes, so those ahead of a bad word or a request
 * for help have already run. What the table does not take is thrown as BadOption.
 */
#include "host/options/Options.h"

#include <fmt/format.h>

#include <algorithm>

namespace host {

BadOption::BadOption(Fault fault, std::string option, std::string word)
    : std::invalid_argument(fmt::format("bad option: {} {}", option, word)),
      fault(fault),
      option(std::move(option)),
      word(std::move(word)) {}

bool readOptions(std::span<const Option> options, std::span<char* const> words) {
    const auto isHelp = [](std::string_view word) { return word == "-h" || word == "--help"; };
    const auto named = [&](std::string_view word) { return std::ranges::find(options, word, &Option::name); };
    using enum BadOption::Fault;
    for (auto next = words.begin(); next != words.end();) {
        const std::string word = *next++;
        if (isHelp(word)) return false;
        const std::string following = next != words.end() ? *next : "";
        const auto option = named(word);
        if (option == options.end()) throw BadOption{notAnOption, word, following};
        if (option->takes == Option::Takes::nothing) {
            option->set({});
            continue;
        }
        // An option that takes a value gets an empty word when it comes last.
        if (next != words.end()) ++next;
        if (option->takes == Option::Takes::folder) {
            // Empty both when no word follows and when the word itself is empty.
            if (following.empty()) throw BadOption{noFolder, word, following};
            // So a folder option followed by --help is a fault, not a request for help.
            if (isHelp(following) || named(following) != options.end()) {
                throw BadOption{optionForFolder, word, following};
            }
        }
        option->set(following);
    }
    return true;
}

std::string usage(std::string_view program, std::span<const Option> options) {
    const auto words = [](const Option& option) {
        return option.placeholder.empty() ? std::string{option.name}
                                          : fmt::format("{} {}", option.name, option.placeholder);
    };
    std::size_t widest = 0;
    for (const Option& option : options) widest = std::max(widest, words(option).size());
    std::string synopsis = fmt::format("usage: {}", program), explained;
    for (const Option& option : options) {
        synopsis += fmt::format(" [{}]{}", words(option), option.repeats ? "..." : "");
        // Pads to a common column: if the widest entry has 10 characters, each help text starts
        // after 2 + 12.
        if (!option.help.empty())
            explained += fmt::format("  {:<{}}{}\n", words(option), widest + 2, option.help);
    }
    return synopsis + '\n' + (explained.empty() ? "" : '\n' + explained);
}

}  // namespace host
