// salon-drive: the game without a window, played by lines on standard input.
#include <algorithm>
#include <iostream>
#include <optional>
#include <span>

#include "host/drive/Commands.h"
#include "host/drive/ParseNumber.h"

using namespace host;

namespace {

constexpr const char* kUsage =
    "usage: salon-drive [--size 640x960] [--data DIR] [--seed N] [--lang en|ja] [--set KEY=VALUE]...\n";

/// Every word that the program takes as an option, none of which is ever a folder.
constexpr std::string_view kOptions[] = {"--size", "--data", "--seed", "--lang", "--set", "--help", "-h"};

std::pair<std::string, std::string> split(const std::string& text, char mark) {
    const std::size_t at = text.find(mark);
    if (at == std::string::npos) throw std::invalid_argument(fmt::format("no '{}' in \"{}\"", mark, text));
    return {text.substr(0, at), text.substr(at + 1)};
}

ScreenSize parseSize(const std::string& text) {
    constexpr int kLongestSide = 8192;
    const auto [width, height] = split(text, 'x');
    const ScreenSize size{parseNumber<int>(width), parseNumber<int>(height)};
    if (std::min(size.width, size.height) < 1 || std::max(size.width, size.height) > kLongestSide) {
        throw std::invalid_argument(fmt::format("each side must be 1 to {} pixels", kLongestSide));
    }
    return size;
}

engine::Settings::Value parseSetting(const std::string& text) {
    if (text == "true" || text == "false") return text == "true";
    return parseNumber<int>(text);
}

/// Nothing when the usage is asked for.
std::optional<LaunchOptions> parseOptions(std::span<char*> arguments) {
    LaunchOptions options{.packageDir = packageBesideProgram()};
    // A second build folder, such as a sanitised one, may share the package of the first.
    if (!std::filesystem::exists(options.packageDir)) options.packageDir = builtPackage();

    for (std::size_t at = 0; at < arguments.size(); at += 2) {
        const std::string option = arguments[at];
        const std::string value = at + 1 < arguments.size() ? arguments[at + 1] : "";
        if (option == "--help" || option == "-h") return {};
        if (option == "--size") {
            options.size = parseSize(value);
        } else if (option == "--data" && !value.empty() &&
                   std::ranges::find(kOptions, value) == std::end(kOptions)) {
            options.dataDir = value;
        } else if (option == "--seed") {
            options.seed = static_cast<std::uint32_t>(parseNumber<std::int64_t>(value));
        } else if (option == "--lang" && (value == "en" || value == "ja")) {
            options.language = value;
        } else if (option == "--set") {
            const auto [key, setting] = split(value, '=');
            options.stored[key] = parseSetting(setting);
        } else {
            throw std::invalid_argument(fmt::format("bad option: {} {}", option, value));
        }
    }
    return options;
}

}  // namespace

int main(int count, char** arguments) {
    try {
        const std::optional<LaunchOptions> options = parseOptions({arguments + 1, arguments + count});
        if (!options) {
            fmt::print("{}", kUsage);
            return 0;
        }
        HeadlessGame game{*options};
        engine::stage().paint();
        for (std::string line; std::getline(std::cin, line);) {
            std::cout << answerCommand(game, line) << std::endl;
        }
        return 0;
    } catch (const std::invalid_argument& error) {
        fmt::print(stderr, "salon-drive: {}\n{}", error.what(), kUsage);
        return 2;
    } catch (const std::exception& error) {
        fmt::print(stderr, "salon-drive: {}\n", error.what());
        return 1;
    }
}
