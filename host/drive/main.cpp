// salon-drive: the game without a window, played by lines on standard input.
#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "engine/core/Print.h"
#include "host/drive/Commands.h"
#include "host/drive/ParseNumber.h"
#include "host/options/Options.h"

using namespace host;

namespace {

// Cuts at the first mark only, so "a=b=c" gives "a" and "b=c". Either half may come back empty,
// and it is left to the caller to refuse that.
std::pair<std::string, std::string> split(const std::string& text, char mark) {
    const std::size_t at = text.find(mark);
    if (at == std::string::npos) throw std::invalid_argument(fmt::format("no '{}' in \"{}\"", mark, text));
    return {text.substr(0, at), text.substr(at + 1)};
}

// Both halves must be whole numbers by themselves, so "640x" and "640x960x2" are refused by
// parseNumber, not by the range check.
ScreenSize parseSize(const std::string& text) {
    constexpr int kLongestSide = 8192;
    const auto [width, height] = split(text, 'x');
    const ScreenSize size{parseNumber<int>(width), parseNumber<int>(height)};
    // Testing the smaller side against 1 and the larger against the limit covers both sides: 0x960
    // fails the first test, 640x9000 the second, and 8192x8192 passes.
    if (std::min(size.width, size.height) < 1 || std::max(size.width, size.height) > kLongestSide) {
        throw std::invalid_argument(fmt::format("each side must be 1 to {} pixels", kLongestSide));
    }
    return size;
}

// The type chosen here decides how the launch stores the setting: "true" becomes a bool and goes
// through setBool, while "1" becomes an int and goes through setInt. Any other word throws.
engine::Settings::Value parseSetting(const std::string& text) {
    if (text == "true" || text == "false") return text == "true";
    return parseNumber<int>(text);
}

/// What each option sets in the options of the launch.
std::vector<Option> optionsFor(LaunchOptions& options) {
    using enum Option::Takes;
    // The setters hold a reference to the options, so the options must outlive this table.
    return {
        {.name = "--size",
         .takes = value,
         .placeholder = "640x960",
         .set = [&](const std::string& word) { options.size = parseSize(word); }},
        {.name = "--data",
         .takes = folder,
         .placeholder = "DIR",
         .set = [&](const std::string& word) { options.dataDir = word; }},
        {.name = "--seed",
         .takes = value,
         .placeholder = "N",
         .set =
             [&](const std::string& word) {
                 // Read as 64 bits and then cut to the low 32, so a negative seed is accepted: -1
                 // becomes 4294967295, and 4294967296 wraps to 0.
                 options.seed = static_cast<std::uint32_t>(parseNumber<std::int64_t>(word));
             }},
        {.name = "--lang",
         .takes = value,
         .placeholder = "en|ja",
         .set =
             [&](const std::string& word) {
                 if (word != "en" && word != "ja")
                     throw BadOption{BadOption::Fault::badValue, "--lang", word};
                 options.language = word;
             }},
        {.name = "--set",
         .takes = value,
         .placeholder = "KEY=VALUE",
         .set =
             [&](const std::string& word) {
                 const auto [key, setting] = split(word, '=');
                 // A repeated key overwrites its earlier value, so the last one on the command
                 // line wins.
                 options.stored[key] = parseSetting(setting);
             },
         .repeats = true},
    };
}

}  // namespace

int main(int count, char** arguments) {
    engine::settleStandardStreams();
    noteProgramName(arguments[0]);
    LaunchOptions options;
    // Building the table changes nothing in the options. They are filled in when readOptions runs
    // the setters, which is why the game is made only after that.
    const std::vector<Option> table = optionsFor(options);
    const std::string usageText = usage("salon-drive", table);
    try {
        options.packageDir = packageBesideProgram();
        // A second build folder, such as a sanitised one, may share the package of the first.
        if (!std::filesystem::exists(options.packageDir)) options.packageDir = builtPackage();
        // A false return is not an error: the usage goes to standard output and the exit code is
        // 0.
        if (!readOptions(table, {arguments + 1, arguments + count})) {
            engine::print(engine::Stream::output, "{}", usageText);
            return 0;
        }
        // The game lives inside the try block, so it is fully shut down before a handler below
        // prints its message.
        HeadlessGame game{options};
        engine::stage().paint();
        // With no one left to read the answers the script still plays to its end, which saves what it did.
        for (std::string line; std::getline(std::cin, line);) {
            engine::print(engine::Stream::output, "{}\n", answerCommand(game, line));
        }
        return 0;
    } catch (const std::invalid_argument& error) {
        // This handler must stand before the one for std::exception, which would also catch an
        // invalid_argument. Bad words on the command line thus end with the usage and code 2,
        // other failures with code 1.
        engine::print(engine::Stream::error, "salon-drive: {}\n{}", error.what(), usageText);
        return 2;
    } catch (const std::exception& error) {
        engine::print(engine::Stream::error, "salon-drive: {}\n", error.what());
        return 1;
    }
}
