// The salon program in a window of its own X server, with a mouse and keys to work it and a view of the
// screen.
#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <future>

#include "Classes/Prelude.h"
#include "tests/support/System.h"

struct Sight {
    Point at;
    testing::Matcher<Rgba> color;
};

/// The command, run on an X server of its own that lives as long as the command does. The server picks a
/// free display, whose number it writes to `folder`/display, and keeps its screen in a file in `folder`.
std::vector<std::string> onOwnXServer(const std::filesystem::path& folder, std::vector<std::string> command,
                                      const std::string& serverArguments = "");

class VirtualDesktop {
public:
    /// The window's size on this desktop.
    static constexpr int kWidth = 360, kHeight = 540;

    /// Returns once the server is up. The server keeps its screen in a file in `folder`.
    VirtualDesktop(const std::filesystem::path& folder, std::vector<std::string> command);

    /// Places are in the game's points.
    void click(Point at);
    void drag(Point from, Point to);

    /// Presses Esc until the exit box opens, confirms it, and waits for the program's end.
    ProgramResult quit();

    /// Does something again and again until the colour shows there. False if the program ends first.
    [[nodiscard]] bool repeatUntilSeen(Sight sight, const std::function<void()>& action);
    /// False if the program ends before the condition holds.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition);

private:
    bool isRunning() const;
    Rgba colorAt(Point at) const;
    void moveTo(Point at);

    std::filesystem::path folder_;
    std::future<ProgramResult> program_;
    std::optional<ScopedVariable> display_;
};
