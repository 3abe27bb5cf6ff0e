// A program's options in one table, which gives both how its command line is read and the words that are
// never taken for a folder: an option added to the table can never be made as a folder by mistake.
#pragma once

#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace host {

struct Option {
    enum class Takes { nothing, folder, value };

    std::string_view name;
    Takes takes = Takes::nothing;
    /// What stands for the word that follows it in the usage, such as DIR.
    std::string_view placeholder = {};
    /// Its line in the usage, for a program that explains its options there.
    std::string_view help = {};
    /// Gets the word that follows it, or nothing for an option that takes none.
    std::function<void(const std::string& word)> set = {};
    /// Shown in the usage as one that may be given again and again.
    bool repeats = false;
};

/// A command line that the table does not take: the option, and the word after it if there is one.
struct BadOption : std::invalid_argument {
    enum class Fault {
        notAnOption,
        noFolder,         ///< none follows, or an empty word
        optionForFolder,  ///< a word of the table follows
        badValue,         ///< one that the option does not take, as its setter finds
    };
    BadOption(Fault fault, std::string option, std::string word);

    Fault fault;
    std::string option;
    std::string word;
};

/// Reads the words by the table, and by -h and --help, which every program answers with its usage: false
/// when they ask for it. Each option's setter is called in the order given.
bool readOptions(std::span<const Option> options, std::span<char* const> words);

/// "usage: program [--option WORD]..." on one line and, where the options have help, a line for each.
std::string usage(std::string_view program, std::span<const Option> options);

}  // namespace host
