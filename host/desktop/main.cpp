// salon: the game in a desktop window.
#include "engine/core/Print.h"
#include "engine/storage/HeldFolder.h"
#include "host/desktop/DesktopHost.h"
#include "host/desktop/MessageBox.h"
#include "host/desktop/UserEnvironment.h"
#include "host/desktop/Video.h"
#include "host/desktop/WindowManager.h"
#include "host/options/Options.h"

#include <fmt/format.h>

#include <functional>
#include <optional>
#include <span>

namespace fs = std::filesystem;

namespace {

/// What follows the options in the usage.
constexpr const char* kControls = R"(
The mouse is a finger. Esc is the back key, the left and right arrows tilt, Space shakes.
F11 turns full screen on and off.
)";

/// A child who clicks the launcher twice is told that the game is there already, in a box of its own.
void sayAlreadyOpen(const fs::path& package, const std::function<std::string()>& openGame) {
    constexpr const char* kAlreadyOpen = "Sparkle Salon is already open in another window.";
    engine::print(engine::Stream::error, "salon: {}\n", kAlreadyOpen);
    try {
        const host::Video video;
        host::showMessageBox({.otherCopy = openGame}, package / "font.ttf", kAlreadyOpen, {"OK"});
    } catch (const std::runtime_error&) {
        // Without a display the line above is all that can be said.
    }
}

/// What was wrong with the command line, in one line, and how it goes.
int refuse(const std::string& reason, const std::string& usage) {
    engine::print(engine::Stream::error, "salon: {}\n\n{}", reason, usage);
    return 2;
}

/// Why the option was not taken, as the user wrote it.
std::string reasonFor(const host::BadOption& bad) {
    switch (bad.fault) {
        case host::BadOption::Fault::noFolder: return fmt::format("{} needs a folder", bad.option);
        case host::BadOption::Fault::optionForFolder:
            return fmt::format("{} needs a folder, not \"{}\"", bad.option, bad.word);
        default: return fmt::format("\"{}\" is not an option", bad.option);
    }
}

int play(std::span<char*> arguments) {
    host::GameConfiguration game{host::packageBesideProgram(), host::dataHome() / "sparkle-salon",
                                 host::localeLanguage()};
    bool logCalls = false;
    // A shortcut starts the game again on the folders that it was given.
    std::vector<std::string> folders;
    const auto folderOption = [list = &folders](std::string_view name, fs::path& kept,
                                                std::string_view help) {
        return host::Option{name, host::Option::Takes::folder, "DIR", help,
                            [list, name, into = &kept](const std::string& word) {
                                *into = fs::absolute(word);
                                list->insert(list->end(), {std::string{name}, into->string()});
                            }};
    };
    const host::Option options[] = {
        folderOption("--data", game.writableDir, "keep progress in DIR, not in the user's data folder"),
        folderOption("--package", game.packageDir,
                     "read pictures and sounds from DIR, not from beside the program"),
        {.name = "--log-host",
         .help = "log the game's calls to its host, adverts and analytics among them",
         .set = [&logCalls](const std::string&) { logCalls = true; }},
    };
    const std::string usage = host::usage("salon", options) + kControls;
    try {
        if (!host::readOptions(options, arguments)) {
            engine::print(engine::Stream::output, "{}", usage);
            return 0;
        }
    } catch (const host::BadOption& bad) {
        return refuse(reasonFor(bad), usage);
    }
    host::requirePackage(game.packageDir);
    // A launch that cannot show the game says so and leaves no folder behind: a hidden window tries the GL
    // that the game's will have.
    const host::Video video;
    host::openWithGl("", {1, 1}, SDL_WINDOW_HIDDEN);

    // Without a folder for her progress a child can still play; the game logs each save that fails.
    constexpr auto kMaking = engine::HeldFolder::Making::whereMissing;
    std::optional<engine::HeldFolder> folder{std::in_place, game.writableDir, kMaking};
    if (folder->keptOut()) {
        sayAlreadyOpen(game.packageDir, [&folder] { return folder->toldByHolder(); });
        // Once she has answered, the game that is open comes to the front; if it has ended meanwhile, this
        // copy opens it in its place.
        folder.emplace(game.writableDir, kMaking);
        if (folder->keptOut()) {
            host::bringToFront(folder->toldByHolder());
            return 1;
        }
    }

    const host::Services::Settings services{
        .album = host::picturesFolder() / host::kGameName,
        .shortcut = host::dataHome() / "applications/sparkle-salon.desktop",
        .program = host::runningProgram(),
        .icon = game.packageDir / "ui_gift.png",
        .logCalls = logCalls,
        .arguments = folders,
        .data = folder->folder(),
    };
    // The game shares this hold, so that the folder is locked once, by the program that the child started.
    game.heldFolder = host::HandedFolder{folder->folder().descriptor(), folder->lockError()};
    host::DesktopHost desktop{game, services};
    folder->tellOthers(desktop.windowAddress());
    desktop.run();
    // A copy that the child starts later finds no window to bring forward, which may be another program's by
    // then.
    folder->stopTelling();
    return 0;
}

}  // namespace

int main(int count, char** arguments) {
    engine::settleStandardStreams();
    host::noteProgramName(arguments[0]);
    try {
        return play({arguments + 1, arguments + count});
    } catch (const std::exception& error) {
        engine::print(engine::Stream::error, "salon: {}\n", error.what());
        return 1;
    }
}
