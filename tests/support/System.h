// Files, environment variables and other programs, for the tests that go outside the game.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

std::string contentOf(const std::filesystem::path& file);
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

struct ProgramResult {
    int status;  // The exit status, or 128 plus the signal that ended it.
    std::string out, err;
};

/// One that hangs is ended, with status 124, rather than hang the tests.
ProgramResult runProgram(std::vector<std::string> command, const std::string& input = "");
