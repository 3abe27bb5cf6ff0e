// The salon program in a window of its own X server, with a mouse and keys to work it and a view of the
// screen.
#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <future>
#include <limits>
#include <variant>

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

/// Where an X window lies on the screen, in pixels.
struct ScreenRect {
    glm::ivec2 corner, size;
};

class VirtualDesktop {
public:
    /// The window's size on this desktop when it opens.
    static constexpr int kWidth = 360, kHeight = 540;
    /// The screen's, as onOwnXServer makes it unless it is given another size.
    static constexpr int kScreenWidth = 800, kScreenHeight = 600;

    /// openbox grants full screen; twm keeps a frame around every window and grants none. The slow twm reads
    /// each answer of the server late, as on a machine busy with other tests, so that what it does to a
    /// window comes long after the program asked.
    enum class Manager { none, openbox, twm, slowTwm };
    /// "bare", or "under" the manager, for a trace.
    static const char* nameOf(Manager manager);

    /// Returns once the server is up, and the window manager with it. The server keeps its screen in a file
    /// in `folder`.
    VirtualDesktop(const std::filesystem::path& folder, std::vector<std::string> command,
                   Manager manager = Manager::none, glm::ivec2 screen = {kScreenWidth, kScreenHeight});
    /// The screen's size, in pixels.
    glm::ivec2 screen() const { return screen_; }

    /// As a tiling window manager would.
    void resize(glm::ivec2 size);
    /// Where places in the game are, once the window has that size by other means.
    void sizedAt(glm::ivec2 size) { window_ = size; }

    /// Places are in the game's points, where the game is drawn: as large as fits in the window and centred.
    void click(Point at);
    void drag(Point from, Point to);

    /// Presses Esc until the exit box opens, chooses Leave there by its keys, and waits for the program's
    /// end.
    ProgramResult quit();
    /// The program's end, if it comes within a few seconds.
    std::optional<ProgramResult> endsSoon();

    /// The X window of the game, or of its message box: the box alone bears the bare name. Empty when there
    /// is none.
    std::string gameWindow() const;
    std::string boxWindow() const;
    /// Presses Esc on the game until the exit box opens, and gives its window. Empty if it never does.
    std::string openBox();
    /// What xprop says of these properties of the window.
    static std::string properties(const std::string& window, const std::vector<std::string>& names);
    static ScreenRect placeOf(const std::string& window);
    /// The window on top at that place of the screen, or the frame that a window manager put around it. The
    /// pixels cannot tell: a window that is paused draws nothing when it comes up.
    static std::string topWindowAt(glm::ivec2 onScreen);
    /// The colour that the screen shows there.
    Rgba pixelOnScreen(glm::ivec2 at) const;
    /// The window itself when bare, or its frame.
    static std::string frameOf(const std::string& window);
    /// Asks the window manager to do something to the window, as a task bar or the window's frame asks:
    /// a message of the desktop's conventions, with numbers or the names of atoms.
    static void askWindowManager(const std::string& window, const std::string& message,
                                 const std::vector<std::variant<long, std::string>>& data);
    /// The managed windows, from the bottom of the stack to the top.
    static std::vector<std::string> stacking();

    /// Does something again and again until the colour shows there. False if the program ends first, or
    /// after that many times.
    [[nodiscard]] bool repeatUntilSeen(Sight sight, const std::function<void()>& action,
                                       int times = std::numeric_limits<int>::max());
    /// Waits a few seconds at most for the colour to show there.
    [[nodiscard]] bool sees(Sight sight);
    /// The same, but the window stays where it is, which must be wholly on the screen.
    [[nodiscard]] bool seesInPlace(Sight sight);
    /// Waits ten seconds at most for the condition to hold, and looks at least 25 times.
    [[nodiscard]] bool soon(const std::function<bool()>& condition);
    /// Whether the condition holds at each look, from a moment on for a second or so: what a press or a
    /// window manager does takes a moment to show, and nothing may undo it meanwhile.
    [[nodiscard]] bool keeps(const std::function<bool()>& condition);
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
    glm::ivec2 screen_;
    glm::ivec2 window_{kWidth, kHeight};
};
