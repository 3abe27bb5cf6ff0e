/*
 * Gives tests short ways to handle files, environment variables and child programs. The two scoped
 * classes record the old state before they change anything and restore it in their destructors.
 * `runProgram` passes input and output through files in a temporary folder, using `putFile` and
 * `contentOf`, so a program with much output can't block on a full pipe.
 */
#include "tests/support/System.h"

#include "host/headless/TemporaryFolder.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/fsuid.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string_view>
#include <vector>

namespace {

constexpr uid_t kNobody = 65534;

void setVariable(const std::string& name, const std::optional<std::string>& value) {
    value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
}

}  // namespace

// A file that can't be opened gives an empty string, just as an empty file does.
std::string contentOf(const std::filesystem::path& file) {
    std::ostringstream content;
    content << std::ifstream{file, std::ios::binary}.rdbuf();
    return content.str();
}

void putFile(const std::filesystem::path& file, const std::string& content) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream{file, std::ios::binary} << content;
}

UnreadableFile::UnreadableFile(std::filesystem::path file)
    : file_(std::move(file)),
      asAnotherUser_(geteuid() == 0),
      fileWas_(std::filesystem::status(file_).permissions()),
      folderWas_(std::filesystem::status(file_.parent_path()).permissions()) {
    namespace fs = std::filesystem;
    fs::permissions(file_, fs::perms::none);
    if (!asAnotherUser_) return;
    // The mode changes come before the switch of ids, because the thread loses root's power over
    // files with it. The ids belong to the thread, so the object must be destroyed on the thread
    // that made it.
    fs::permissions(file_.parent_path(), fs::perms::all);
    setfsgid(kNobody);
    setfsuid(kNobody);
}

UnreadableFile::~UnreadableFile() {
    if (asAnotherUser_) {
        // Root's ids return first; without them the folder's mode could not be put back.
        setfsuid(0);
        setfsgid(0);
        std::filesystem::permissions(file_.parent_path(), folderWas_);
    }
    std::filesystem::permissions(file_, fileWas_);
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream{text};
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

ScopedVariable::ScopedVariable(std::string variable, const std::optional<std::string>& value)
    : name_(std::move(variable)) {
    // Copied at once, since changing the variable may invalidate the pointer. An unset variable
    // leaves `before_` empty, and the destructor then removes it.
    if (const char* old = std::getenv(name_.c_str())) before_ = old;
    setVariable(name_, value);
}

ScopedVariable::~ScopedVariable() {
    setVariable(name_, before_);
}

ProgramResult runProgram(std::vector<std::string> command, const std::string& input,
                         const std::filesystem::path& workingFolder) {
    const host::TemporaryFolder streams;
    putFile(streams / "in", input);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, (streams / "in").c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, (streams / "out").c_str(), O_WRONLY | O_CREAT,
                                     0600);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, (streams / "err").c_str(), O_WRONLY | O_CREAT,
                                     0600);
    // File actions run in the order they were added, so the streams are opened before the folder
    // changes.
    if (!workingFolder.empty()) posix_spawn_file_actions_addchdir_np(&files, workingFolder.c_str());

    // Inserted before the pointers below are taken, as growing the vector could move the words. As
    // `timeout` is what gets spawned, a missing command shows as its status 127, not as an
    // exception.
    command.insert(command.begin(), {"timeout", "--kill-after=5", "90"});
    std::vector<char*> arguments;
    for (std::string& word : command) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);

    // A program that a test starts is judged by what it does. Its memory is watched in the test programs that
    // play the game, and the leak check's own rare crash at its exit would be taken for its failure.
    std::vector<std::string> variables;
    const char* const sanitiser = std::getenv("ASAN_OPTIONS");
    for (char** variable = environ; *variable; ++variable) {
        if (!std::string_view{*variable}.starts_with("ASAN_OPTIONS=")) variables.emplace_back(*variable);
    }
    // The last setting wins, so the leak check stays off whatever was inherited: `a=1` becomes
    // `a=1:detect_leaks=0`.
    variables.push_back(std::string{"ASAN_OPTIONS="} + (sanitiser ? std::string{sanitiser} + ":" : "") +
                        "detect_leaks=0");
    std::vector<char*> environment;
    for (std::string& variable : variables) environment.push_back(variable.data());
    environment.push_back(nullptr);

    pid_t child = 0;
    const int error =
        posix_spawnp(&child, arguments[0], &files, nullptr, arguments.data(), environment.data());
    posix_spawn_file_actions_destroy(&files);
    if (error) throw std::system_error(error, std::generic_category(), "cannot start a program");

    int status = 0;
    waitpid(child, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), contentOf(streams / "out"),
            contentOf(streams / "err")};
}

std::map<std::string, std::string> everythingIn(const std::filesystem::path& folder) {
    std::map<std::string, std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator{folder}) {
        // Folders are listed with empty content, so `a/b.txt` yields both `a` and `a/b.txt`. The
        // map sorts the paths, which lets two snapshots be compared whatever order the disk lists
        // them in.
        found[std::filesystem::relative(entry.path(), folder)] =
            entry.is_regular_file() ? contentOf(entry.path()) : "";
    }
    return found;
}
