// salon-shots: every screen as a picture at the shapes that children hold, so that a change to a layout
// can be looked at on all of them at once.
//
//     salon-shots DIR [SCREEN...]        writes DIR/SCREEN-WIDTHxHEIGHT.png
#include <fmt/core.h>

#include <array>
#include <filesystem>

#include "tests/support/Screens.h"

namespace {

// A 2:3 phone, two tall ones, the tallest, a 3:4 tablet and a tall tablet.
constexpr std::array<host::ScreenSize, 6> kShapes{{
    {640, 960},
    {750, 1334},
    {720, 1560},
    {1080, 2400},
    {768, 1024},
    {1200, 1920},
}};

}  // namespace

int main(int argc, char** argv) try {
    if (argc < 2) {
        fmt::print(stderr, "usage: salon-shots DIR [SCREEN...]\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    const std::vector<std::string> wanted(argv + 2, argv + argc);
    engine::witness().logged = [](std::string_view) {};
    for (const host::ScreenSize shape : kShapes) {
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
    fmt::print(stderr, "salon-shots: {}\n", error.what());
    return 1;
}
