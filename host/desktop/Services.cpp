#include "host/desktop/Services.h"

#include "host/album/Album.h"
#include "host/desktop/Characters.h"

#include "engine/core/Print.h"
#include "engine/storage/KeptFiles.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

namespace fs = std::filesystem;

namespace host {

namespace {

constexpr const char* kNothingToOpen = "There is nothing to open here.";
constexpr const char* kNoMailProgram = "There is no mail program to open.";
constexpr const char* kNotAttached = "The picture could not be attached.";

// An entry is UTF-8, and of the control characters its strings carry only those that have an escape.
std::size_t writableLength(std::string_view text) {
    const std::size_t length = firstCharacter(text).length;
    const unsigned char c = text.front();
    if (length == 1 && (c < 0x20 || c == 0x7F) && c != '\t' && c != '\n' && c != '\r') return 0;
    return length;
}

bool fitsAnEntry(std::string_view text) {
    for (std::size_t length = 0; !text.empty(); text.remove_prefix(length)) {
        if ((length = writableLength(text)) == 0) return false;
    }
    return true;
}

// A name as a box can show it, with a question mark, which its font has, for what cannot be written.
std::string readable(std::string_view text) {
    std::string shown;
    while (!text.empty()) {
        const std::size_t length = writableLength(text);
        shown += length ? text.substr(0, length) : "?";
        text.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return shown;
}

// A value of a desktop entry, which must stay on its line and keep the spaces at its ends.
std::string entryValue(const std::string& text) {
    std::string value;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        value += c == '\\'                                        ? "\\\\"
                 : c == '\n'                                      ? "\\n"
                 : c == '\t'                                      ? "\\t"
                 : c == '\r'                                      ? "\\r"
                 : c == ' ' && (at == 0 || at + 1 == text.size()) ? "\\s"
                                                                  : std::string{c};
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
    if (settings_.logCalls) engine::print(engine::Stream::error, "host: {}\n", call.toString());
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
    fs::path saved;
    try {
        saved = copyIntoAlbum(picture, settings_.data, settings_.album);
    } catch (const fs::filesystem_error& error) {
        engine::print(engine::Stream::error, "salon: the picture was not saved: {}\n", error.what());
        pictureDidSave_(false);
        dialogs_.tell("The picture could not be saved.");
        return;
    }
    engine::print(engine::Stream::error, "salon: saved {}\n", saved.string());
    pictureDidSave_(true);
}

// The game hands over a picture that it could not write all the same, so that the parent hears of it. What
// lies at its name and is not the game's picture, such as a link or a pipe, goes to no mail program.
void Services::mail(const fs::path& picture) {
    if (!folderOfPicture(picture, settings_.data).holdsFile(picture.filename().string())) {
        engine::print(engine::Stream::error, "salon: the picture was not mailed: \"{}\" is not there\n",
                      picture.string());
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
    // A menu cannot start the game on a name that its entry cannot hold, so none is made.
    std::vector<std::string> names{settings_.program, settings_.icon};
    names.insert(names.end(), settings_.arguments.begin(), settings_.arguments.end());
    if (const auto unwritable = std::ranges::find_if_not(names, fitsAnEntry); unwritable != names.end()) {
        dialogs_.tell(fmt::format("The shortcut could not be made for\n{}", readable(*unwritable)));
        return;
    }
    std::string command = commandWord(settings_.program);
    for (const std::string& argument : settings_.arguments) command += ' ' + commandWord(argument);
    // Written whole or not at all, and never through a link that lies at its name.
    const bool made = static_cast<bool>(
        engine::Folder::make(settings_.shortcut.parent_path())
            .write(settings_.shortcut.filename().string(),
                   fmt::format("[Desktop Entry]\n"
                               "Type=Application\n"
                               "Name={}\n"
                               "Exec={}\n"
                               "Icon={}\n"
                               "Categories=Game;KidsGame;\n",
                               kGameName, entryValue(command), entryValue(settings_.icon))));
    dialogs_.tell(made ? fmt::format("{} is now in your applications menu.", kGameName)
                       : "The shortcut could not be made.");
}

}  // namespace host
