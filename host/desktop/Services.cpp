#include "host/desktop/Services.h"

#include "host/album/Album.h"

#include "engine/storage/KeptFiles.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <utility>

namespace fs = std::filesystem;

namespace host {

namespace {

constexpr const char* kNothingToOpen = "There is nothing to open here.";
constexpr const char* kNoMailProgram = "There is no mail program to open.";
constexpr const char* kNotAttached = "The picture could not be attached.";

// A value of a desktop entry, which must stay on its line.
std::string entryValue(const std::string& text) {
    std::string value;
    for (char c : text) {
        value += c == '\\' ? "\\\\" : c == '\n' ? "\\n" : std::string{c};
    }
    return value;
}

// One word of a desktop entry's command line, whatever the path holds.
std::string commandWord(const std::string& text) {
    std::string word;
    for (char c : text) {
        if (std::string_view{"\"`$\\"}.find(c) != std::string_view::npos) word += '\\';
        if (c == '%') word += '%';
        word += c;
    }
    return '"' + word + '"';
}

}  // namespace

Services::Services(Settings settings, Dialogs& dialogs, std::function<void(bool)> pictureDidSave)
    : settings_(std::move(settings)), dialogs_(dialogs), pictureDidSave_(std::move(pictureDidSave)) {
    removeAbandonedAlbumDrafts(settings_.album);
}

bool Services::receive(const BridgeCall& call) {
    if (settings_.logCalls) fmt::print(stderr, "host: {}\n", call.toString());
    waiting_.push_back(call);
    return call.method == "canShare";
}

void Services::carryOut() {
    for (const BridgeCall& call : std::exchange(waiting_, {})) {
        if (call.method == "saveToAlbumWithFile") {
            saveToAlbum(call.text());
        } else if (call.method == "shareByEmailWithFile") {
            mail(call.text());
        } else if (call.method == "addToScreen") {
            addShortcut();
        } else if (call.method == "showMoreApp" || call.method == "openvextuUrl") {
            dialogs_.tell(kNothingToOpen);
        } else if (call.method == "cannotSaveProgress") {
            dialogs_.tell(fmt::format("Progress cannot be saved in\n{}", call.text()));
        } else if (call.method == "showExitConfirmDlg") {
            quit_ = quit_ || dialogs_.confirm("Leave the salon?", "Leave", "Keep playing");
        }
    }
    checkOnMailers();
}

void Services::saveToAlbum(const fs::path& picture) {
    try {
        fmt::print(stderr, "salon: saved {}\n", copyIntoAlbum(picture, settings_.album).string());
    } catch (const fs::filesystem_error& error) {
        fmt::print(stderr, "salon: the picture was not saved: {}\n", error.what());
        pictureDidSave_(false);
        dialogs_.tell("The picture could not be saved.");
        return;
    }
    pictureDidSave_(true);
}

// The game hands over a picture that it could not write all the same, so that the parent hears of it. What
// lies at its name and is not the game's picture, such as a link or a pipe, goes to no mail program.
void Services::mail(const fs::path& picture) {
    if (!engine::isKeptFile(picture)) {
        fmt::print(stderr, "salon: the picture was not mailed: \"{}\" is not there\n", picture.string());
        dialogs_.tell(kNotAttached);
        return;
    }
    std::string program = "xdg-email", option = "--attach", file = fs::absolute(picture);
    char* const arguments[] = {program.data(), option.data(), file.data(), nullptr};

    // A text-mode program that it falls back on must not take over the terminal that the game was started
    // from.
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    pid_t mailer = 0;
    const int error = posix_spawnp(&mailer, program.c_str(), &files, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&files);

    if (error) {
        dialogs_.tell(kNoMailProgram);
    } else {
        mailers_.push_back(mailer);
    }
}

// xdg-email may run for as long as the mail is being written, and only its exit status says that it found no
// program.
void Services::checkOnMailers() {
    std::erase_if(mailers_, [this](pid_t mailer) {
        int status = 0;
        if (waitpid(mailer, &status, WNOHANG) == 0) return false;
        if (WIFEXITED(status) && WEXITSTATUS(status) != 0) dialogs_.tell(kNoMailProgram);
        return true;
    });
}

void Services::addShortcut() {
    std::error_code ignored;
    fs::create_directories(settings_.shortcut.parent_path(), ignored);
    std::string command = commandWord(settings_.program);
    for (const std::string& argument : settings_.arguments) command += ' ' + commandWord(argument);
    std::ofstream entry{settings_.shortcut};
    entry << "[Desktop Entry]\n"
          << "Type=Application\n"
          << "Name=" << kGameName << '\n'
          << "Exec=" << entryValue(command) << '\n'
          << "Icon=" << entryValue(settings_.icon) << '\n'
          << "Categories=Game;KidsGame;\n";
    entry.close();
    dialogs_.tell(entry ? fmt::format("{} is now in your applications menu.", kGameName)
                        : "The shortcut could not be made.");
}

}  // namespace host
