#include "tests/host/VirtualDesktop.h"

#include <X11/Xlib.h>
#include <arpa/inet.h>

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <tuple>

using namespace std::chrono_literals;

namespace {

bool xdotool(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "xdotool");
    return runProgram(arguments).status == 0;
}

// A window counts once it shows: the box is made hidden, and made anew before it shows.
std::string firstWindowNamed(const std::string& pattern) {
    const auto found = linesOf(runProgram({"xdotool", "search", "--onlyvisible", "--name", pattern}).out);
    return found.empty() ? "" : found.front();
}

// The manager is up once it has marked the root window: openbox names the window that proves it, and twm
// sets colours aside there.
std::vector<std::string> underManager(VirtualDesktop::Manager manager, std::vector<std::string> command) {
    constexpr const char* kSlowly =
        "strace -f -qq -o /dev/null -e trace=read,recvmsg,poll,select "
        "-e inject=read,recvmsg,poll,select:delay_exit=5000 twm";
    const auto [start, mark, sign] =
        manager == VirtualDesktop::Manager::openbox
            ? std::tuple{"openbox --sm-disable", "_NET_SUPPORTING_WM_CHECK", "window id"}
            : std::tuple{manager == VirtualDesktop::Manager::slowTwm ? kSlowly : "twm",
                         "_MIT_PRIORITY_COLORS", "CARDINAL"};
    const std::string script = fmt::format(R"sh(
        {} >/dev/null 2>&1 &
        until xprop -root {} | grep -q '{}'; do sleep 0.1; done
        exec "$@")sh",
                                           start, mark, sign);
    command.insert(command.begin(), {"sh", "-c", script, "sh"});
    return command;
}

}  // namespace

std::vector<std::string> onOwnXServer(const std::filesystem::path& folder, std::vector<std::string> command,
                                      const std::string& serverArguments) {
    // Without -noreset the server would restart whenever xdotool leaves it, and turn the game away meanwhile.
    // A server that dies before it names its display ends the wait, and the command is not run.
    const char* script = R"sh(
        Xvfb -displayfd 3 -noreset -screen 0 800x600x24 -fbdir "$0" $1 3>"$0/display" 2>"$0/server.log" & server=$!
        shift
        until [ -s "$0/display" ]; do kill -0 $server 2>/dev/null || exit 125; sleep 0.1; done
        DISPLAY=:$(cat "$0/display") "$@"; status=$?
        kill $server; wait $server; exit $status)sh";
    command.insert(command.begin(), {"sh", "-c", script, folder, serverArguments});
    return command;
}

VirtualDesktop::VirtualDesktop(const std::filesystem::path& folder, std::vector<std::string> command,
                               Manager manager, glm::ivec2 screen)
    : folder_(folder), screen_(screen) {
    const std::filesystem::path note = folder / "display";
    if (manager != Manager::none) command = underManager(manager, std::move(command));
    // A second size for the screen overrides the first.
    command = onOwnXServer(folder, std::move(command), fmt::format("-screen 0 {}x{}x24", screen.x, screen.y));
    program_ = std::async(std::launch::async, [command] { return runProgram(command); });

    while (isRunning() && !contentOf(note).ends_with('\n')) {
    }
    display_.emplace("DISPLAY", ":" + linesOf(contentOf(note)).at(0));
}

const char* VirtualDesktop::nameOf(Manager manager) {
    switch (manager) {
        case Manager::openbox: return "under openbox";
        case Manager::twm: return "under twm";
        case Manager::slowTwm: return "under a slow twm";
        default: return "bare";
    }
}

/// Takes a moment over the answer, which paces every loop that asks.
bool VirtualDesktop::isRunning() const {
    return program_.wait_for(200ms) == std::future_status::timeout;
}

// In the corner, the window's pixels are the screen's.
void VirtualDesktop::toTheCorner() {
    xdotool({"search", "--name", "Sparkle Salon ", "windowmove", "0", "0"});
}

void VirtualDesktop::resize(glm::ivec2 size) {
    xdotool(
        {"search", "--name", "Sparkle Salon ", "windowsize", std::to_string(size.x), std::to_string(size.y)});
    window_ = size;
}

// The game keeps the shape of the window as it opened, 320 by 480 points.
glm::ivec2 VirtualDesktop::pixelAt(Point at) const {
    const float pixelsToAPoint =
        std::min(static_cast<float>(window_.x) / kWidth, static_cast<float>(window_.y) / kHeight) * kWidth /
        320.0f;
    const glm::vec2 topLeft{(window_.x - 320 * pixelsToAPoint) / 2, (window_.y - 480 * pixelsToAPoint) / 2};
    return glm::ivec2{topLeft + glm::vec2{at.x, 480 - at.y} * pixelsToAPoint};
}

void VirtualDesktop::moveTo(Point at) {
    toTheCorner();
    xdotool({"mousemove", std::to_string(pixelAt(at).x), std::to_string(pixelAt(at).y)});
}

void VirtualDesktop::click(Point at) {
    moveTo(at);
    xdotool({"click", "1"});
}

void VirtualDesktop::drag(Point from, Point to) {
    moveTo(from);
    xdotool({"mousedown", "1", "sleep", "0.1"});
    moveTo(to);
    xdotool({"sleep", "2", "mouseup", "1"});
}

// A window manager's frame may keep the window from the corner.
Rgba VirtualDesktop::colorAt(Point at) const {
    const std::string game = gameWindow();
    return pixelOnScreen((game.empty() ? glm::ivec2{} : placeOf(game).corner) + pixelAt(at));
}

Rgba VirtualDesktop::pixelOnScreen(glm::ivec2 at) const {
    // The file is an X window dump: a header of big-endian words, a colour map, and rows of BGRX pixels.
    const std::string dump = contentOf(folder_ / "Xvfb_screen0");
    if (dump.empty()) return {};
    const auto word = [&](int index) {
        std::uint32_t value;
        std::memcpy(&value, &dump[4 * index], sizeof value);
        return ntohl(value);
    };
    const std::size_t header = word(0), bytesPerRow = word(12), colorMap = 12 * word(19);
    const auto* pixel =
        reinterpret_cast<const std::uint8_t*>(&dump.at(header + colorMap + at.y * bytesPerRow + 4 * at.x));
    return {pixel[2], pixel[1], pixel[0], 255};
}

bool VirtualDesktop::repeatUntilSeen(Sight sight, const std::function<void()>& action, int times) {
    for (int time = 0; time < times && isRunning(); ++time) {
        toTheCorner();
        if (sight.color.Matches(colorAt(sight.at))) return true;
        action();
    }
    return false;
}

bool VirtualDesktop::sees(Sight sight) {
    constexpr int kLooks = 25;  // each takes a fifth of a second
    return repeatUntilSeen(
        sight, [] {}, kLooks);
}

bool VirtualDesktop::seesInPlace(Sight sight) {
    return soon([&] { return sight.color.Matches(colorAt(sight.at)); });
}

bool VirtualDesktop::soon(const std::function<bool()>& condition) {
    // A look that asks the server a question is over in a moment, and a machine busy with other tests may
    // take seconds to show what a press did: the looks go on for a while, however quick each one is.
    constexpr int kLooks = 25;
    constexpr auto kWhile = 10s;
    const auto until = std::chrono::steady_clock::now() + kWhile;
    for (int look = 0; (look < kLooks || std::chrono::steady_clock::now() < until) && isRunning(); ++look) {
        if (condition()) return true;
    }
    return false;
}

bool VirtualDesktop::keeps(const std::function<bool()>& condition) {
    constexpr int kLooks = 6;
    for (int look = 0; look < kLooks; ++look) {
        if (!isRunning() || !condition()) return false;
    }
    return true;
}

bool VirtualDesktop::waitUntil(const std::function<bool()>& condition) {
    while (isRunning()) {
        if (condition()) return true;
    }
    return false;
}

std::string VirtualDesktop::gameWindow() const {
    return firstWindowNamed("Sparkle Salon ");
}

std::string VirtualDesktop::boxWindow() const {
    return firstWindowNamed("^Sparkle Salon$");
}

std::string VirtualDesktop::openBox() {
    xdotool({"search", "--name", "Sparkle Salon ", "windowfocus"});
    constexpr int kPresses = 50;
    for (int press = 0; press < kPresses && isRunning(); ++press) {
        if (const std::string box = boxWindow(); !box.empty()) return box;
        xdotool({"key", "Escape", "sleep", "0.3"});
    }
    return {};
}

std::string VirtualDesktop::properties(const std::string& window, const std::vector<std::string>& names) {
    std::vector<std::string> command{"xprop", "-id", window};
    command.insert(command.end(), names.begin(), names.end());
    return runProgram(command).out;
}

ScreenRect VirtualDesktop::placeOf(const std::string& window) {
    const std::string said = runProgram({"xwininfo", "-id", window}).out;
    const auto number = [&](const std::string& label) {
        const auto at = said.find(label);
        return at == std::string::npos ? -1 : std::stoi(said.substr(at + label.size()));
    };
    return {{number("Absolute upper-left X:"), number("Absolute upper-left Y:")},
            {number("Width:"), number("Height:")}};
}

std::string VirtualDesktop::topWindowAt(glm::ivec2 onScreen) {
    const std::string said = runProgram({"xdotool", "mousemove", std::to_string(onScreen.x),
                                         std::to_string(onScreen.y), "getmouselocation", "--shell"})
                                 .out;
    const auto at = said.find("WINDOW=");
    return at == std::string::npos ? "" : linesOf(said.substr(at + 7)).at(0);
}

std::string VirtualDesktop::frameOf(const std::string& window) {
    std::string inner = window;
    for (;;) {
        const std::string said = runProgram({"xwininfo", "-tree", "-id", inner}).out;
        const auto at = said.find("Parent window id: ");
        if (at == std::string::npos) return "";
        const std::string parent = said.substr(at + 18, said.find('\n', at) - at - 18);
        if (parent.find("(the root window)") != std::string::npos) return inner;
        inner = std::to_string(std::stoul(parent, nullptr, 16));
    }
}

void VirtualDesktop::askWindowManager(const std::string& window, const std::string& message,
                                      const std::vector<std::variant<long, std::string>>& data) {
    const std::unique_ptr<Display, decltype(&XCloseDisplay)> display{XOpenDisplay(nullptr), XCloseDisplay};
    ASSERT_NE(display, nullptr);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = std::stoul(window);
    event.xclient.message_type = XInternAtom(display.get(), message.c_str(), False);
    event.xclient.format = 32;
    for (std::size_t at = 0; at < data.size() && at < 5; ++at) {
        const auto* name = std::get_if<std::string>(&data[at]);
        event.xclient.data.l[at] = name ? static_cast<long>(XInternAtom(display.get(), name->c_str(), False))
                                        : std::get<long>(data[at]);
    }
    XSendEvent(display.get(), DefaultRootWindow(display.get()), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XSync(display.get(), False);
}

std::vector<std::string> VirtualDesktop::stacking() {
    const std::string said = runProgram({"xprop", "-root", "_NET_CLIENT_LIST_STACKING"}).out;
    std::vector<std::string> windows;
    for (auto at = said.find("0x"); at != std::string::npos; at = said.find("0x", at + 2)) {
        windows.push_back(std::to_string(std::stoul(said.substr(at), nullptr, 16)));
    }
    return windows;
}

std::optional<ProgramResult> VirtualDesktop::endsSoon() {
    if (program_.wait_for(5s) == std::future_status::timeout) return {};
    return program_.get();
}

ProgramResult VirtualDesktop::quit() {
    // Keys go to the window that has the focus, and a box of another program may have taken it.
    xdotool({"search", "--name", "Sparkle Salon ", "windowfocus"});
    // The exit box's mark starts on Keep playing, and Tab moves it to Leave.
    while (isRunning()) {
        if (xdotool({"search", "--name", "^Sparkle Salon$"})) {
            xdotool({"key", "Tab", "Return", "sleep", "0.3"});
        } else {
            xdotool({"key", "Escape", "sleep", "0.3"});
        }
    }
    return program_.get();
}
