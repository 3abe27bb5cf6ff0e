// salon-shots: every screen as a picture at the shapes that children hold, so that a change to a layout
// can be looked at on all of them at once.
//
//     salon-shots DIR [SCREEN...]        writes DIR/SCREEN-WIDTHxHEIGHT.png
#include <fmt/core.h>

#include "engine/core/Print.h"

#include <filesystem>

#include "tests/support/Screens.h"
#include "tests/support/Shapes.h"

namespace {

constexpr const char* kUsage = "usage: salon-shots DIR [SCREEN...]\n";

}  // namespace

int main(int argc, char** argv) try {
    engine::settleStandardStreams();
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.empty()) {
        engine::print(engine::Stream::error, "{}", kUsage);
        return 2;
    }
    for (const std::string& argument : arguments) {
        if (argument == "--help" || argument == "-h") {
            engine::print(engine::Stream::output, "{}", kUsage);
            return 0;
        }
        if (argument.starts_with('-')) {
            engine::print(engine::Stream::error, "salon-shots: unknown option {}\n{}", argument, kUsage);
            return 2;
        }
    }
    const std::filesystem::path folder = arguments.front();
    std::filesystem::create_directories(folder);
    const std::vector<std::string> wanted(arguments.begin() + 1, arguments.end());
    engine::witness().logged = [](std::string_view) {};
    for (const host::ScreenSize shape : kScreens) {
        host::Player child{host::LaunchOptions{.size = shape}};
        for (const Screen& screen : allScreens()) {
            if (!wanted.empty() && std::find(wanted.begin(), wanted.end(), screen.name) == wanted.end())
                continue;
            screen.visit(child);
            child.shot(folder / fmt::format("{}-{}x{}.png", screen.name, shape.width, shape.height));
        }
    }
    return 0;
} catch (const std::exception& error) {
    engine::print(engine::Stream::error, "salon-shots: {}\n", error.what());
    return 1;
}
