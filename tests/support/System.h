// Files, environment variables and other programs, for the tests that go outside the game.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

std::string contentOf(const std::filesystem::path& file);
/// Every file and folder under the folder, by its path there, with what each file holds.
std::map<std::string, std::string> everythingIn(const std::filesystem::path& folder);
void putFile(const std::filesystem::path& file, const std::string& content);
std::vector<std::string> linesOf(const std::string& text);

/// Sets a variable, or removes it when given none, until the end of the scope.
class ScopedVariable {
public:
    ScopedVariable(std::string name, const std::optional<std::string>& value);
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;
    ~ScopedVariable();

private:
    std::string name_;
    std::optional<std::string> before_;
};

/// Makes a file one that this thread may not read until the end of the scope, as another user's file would
/// be. Root reads every file, so under root the thread then opens files with the rights of a user without
/// any, for whom the file's folder is opened wide. The file and its folder are left as they were found.
class UnreadableFile {
public:
    explicit UnreadableFile(std::filesystem::path file);
    UnreadableFile(const UnreadableFile&) = delete;
    UnreadableFile& operator=(const UnreadableFile&) = delete;
    ~UnreadableFile();

private:
    std::filesystem::path file_;
    bool asAnotherUser_;
    std::filesystem::perms fileWas_, folderWas_;
};

struct ProgramResult {
    int status;  // The exit status, or 128 plus the signal that ended it.
    std::string out, err;
};

/// One that hangs is ended, with status 124, rather than hang the tests. It runs in `workingFolder` when
/// given one, so that a test may see what it makes under a relative name.
ProgramResult runProgram(std::vector<std::string> command, const std::string& input = "",
                         const std::filesystem::path& workingFolder = {});
