// The salon program in a window of its own X server, with a mouse and keys to work it and a view of the
// screen.
#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <future>
#include <limits>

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
    /// The window's size on this desktop when it opens.
    static constexpr int kWidth = 360, kHeight = 540;

    /// Returns once the server is up. The server keeps its screen in a file in `folder`.
    VirtualDesktop(const std::filesystem::path& folder, std::vector<std::string> command);

    /// As a tiling window manager would.
    void resize(glm::ivec2 size);

    /// Places are in the game's points, where the game is drawn: as large as fits in the window and centred.
    void click(Point at);
    void drag(Point from, Point to);

    /// Presses Esc until the exit box opens, confirms it, and waits for the program's end.
    ProgramResult quit();

    /// Does something again and again until the colour shows there. False if the program ends first, or
    /// after that many times.
    [[nodiscard]] bool repeatUntilSeen(Sight sight, const std::function<void()>& action,
                                       int times = std::numeric_limits<int>::max());
    /// Waits a few seconds at most for the colour to show there.
    [[nodiscard]] bool sees(Sight sight);
    /// False if the program ends before the condition holds.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition);

private:
    bool isRunning() const;
    void toTheCorner();
    glm::ivec2 pixelAt(Point at) const;
    Rgba colorAt(Point at) const;
    void moveTo(Point at);

    std::filesystem::path folder_;
    std::future<ProgramResult> program_;
    std::optional<ScopedVariable> display_;
    glm::ivec2 window_{kWidth, kHeight};
};
