// salon: the game in a desktop window.
#include "engine/storage/FolderLock.h"
#include "host/desktop/DesktopHost.h"
#include "host/desktop/MessageBox.h"
#include "host/desktop/UserEnvironment.h"
#include "host/desktop/Window.h"
#include "host/desktop/WindowManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <span>

namespace fs = std::filesystem;

namespace {

constexpr const char* kUsage = R"(usage: salon [--data DIR] [--package DIR] [--log-host]

  --data DIR     keep progress in DIR, not in the user's data folder
  --package DIR  read pictures and sounds from DIR, not from beside the program
  --log-host     log the game's calls to its host, adverts and analytics among them

The mouse is a finger. Esc is the back key, the left and right arrows tilt, Space shakes.
F11 turns full screen on and off.
)";

/// Every word that the program takes as an option. None of them is a folder, so that a missing folder is
/// named as such rather than made under the name of an option.
constexpr std::string_view kOptions[] = {"--data", "--package", "--log-host", "--help", "-h"};

/// A child who clicks the launcher twice is told that the game is there already, in a box of its own.
void sayAlreadyOpen(const fs::path& package, const std::string& openGame) {
    constexpr const char* kAlreadyOpen = "Sparkle Salon is already open in another window.";
    fmt::print(stderr, "salon: {}\n", kAlreadyOpen);
    try {
        const host::Window::Video video;
        host::showMessageBox({.otherCopy = openGame}, package / "font.ttf", kAlreadyOpen, {"OK"});
    } catch (const std::runtime_error&) {
        // Without a display the line above is all that can be said.
    }
}

/// What was wrong with the command line, in one line, and how it goes.
int refuse(const std::string& reason) {
    fmt::print(stderr, "salon: {}\n\n{}", reason, kUsage);
    return 2;
}

int play(std::span<char*> arguments) {
    host::GameConfiguration game{host::packageBesideProgram(), host::dataHome() / "sparkle-salon",
                                 host::localeLanguage()};
    bool logCalls = false;
    // A shortcut starts the game again on the folders that it was given.
    std::vector<std::string> folders;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string_view option = *next++;
        if (option == "--help" || option == "-h") {
            fmt::print("{}", kUsage);
            return 0;
        }
        if (option == "--log-host") {
            logCalls = true;
            continue;
        }
        fs::path* folder = option == "--data"      ? &game.writableDir
                           : option == "--package" ? &game.packageDir
                                                   : nullptr;
        if (!folder) return refuse(fmt::format("\"{}\" is not an option", option));
        if (next == arguments.end() || **next == '\0') {
            return refuse(fmt::format("{} needs a folder", option));
        }
        if (std::ranges::find(kOptions, std::string_view{*next}) != std::end(kOptions)) {
            return refuse(fmt::format("{} needs a folder, not \"{}\"", option, *next));
        }
        *folder = fs::absolute(*next++);
        folders.insert(folders.end(), {std::string{option}, folder->string()});
    }
    host::requirePackage(game.packageDir);

    // Without a folder for her progress a child can still play; the game logs each save that fails.
    std::error_code ignored;
    fs::create_directories(game.writableDir, ignored);
    std::optional<engine::FolderLock> folder{std::in_place, game.writableDir};
    if (folder->takenByAnother()) {
        sayAlreadyOpen(game.packageDir, folder->toldByHolder());
        // Once she has answered, the game that is open comes to the front; if it has ended meanwhile, this
        // copy opens it in its place.
        folder.emplace(game.writableDir);
        if (folder->takenByAnother()) {
            host::bringToFront(folder->toldByHolder());
            return 1;
        }
    }

    const host::Services::Settings services{
        .album = host::picturesFolder() / host::kGameName,
        .shortcut = host::dataHome() / "applications/sparkle-salon.desktop",
        .program = fs::read_symlink("/proc/self/exe"),
        .icon = game.packageDir / "ui_gift.png",
        .logCalls = logCalls,
        .arguments = folders,
    };
    host::DesktopHost desktop{game, services};
    folder->tellOthers(desktop.windowAddress());
    desktop.run();
    return 0;
}

}  // namespace

int main(int count, char** arguments) {
    try {
        return play({arguments + 1, arguments + count});
    } catch (const std::exception& error) {
        fmt::print(stderr, "salon: {}\n", error.what());
        return 1;
    }
}
