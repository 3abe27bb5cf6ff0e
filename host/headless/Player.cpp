/*
 * Plays the game through three kinds of method: touches, which are sent at once, waits, which run
 * frames, and searches of the running scene. A touch and its effect may lie a frame apart, so tap
 * and open run one frame themselves, while down, move, up and cancel leave that to the caller. The
 * throwing waits share waitOrThrow, which builds on waitUntil. Actions return the player, so that
 * they can be chained.
 */
#include "host/headless/Player.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

using namespace engine;

namespace host {
namespace {

// Rounds to the nearest frame, so a time shorter than half a frame gives none.
int framesIn(Seconds time) {
    return static_cast<int>(std::lround(time.count() / kFrameSeconds));
}

}  // namespace

Visit::Visit(LaunchOptions launch, std::function<void(Player&)> arrive)
    : launch(std::move(launch)), arrive(std::move(arrive)) {}

// This and the next three change a copy, so one visit can serve as the base for many variants.
Visit Visit::on(ScreenSize size) const {
    Visit visit = *this;
    visit.launch.size = size;
    return visit;
}

Visit Visit::seeded(std::uint32_t seed) const {
    Visit visit = *this;
    visit.launch.seed = seed;
    return visit;
}

Visit Visit::speaking(std::string language) const {
    Visit visit = *this;
    visit.launch.language = std::move(language);
    return visit;
}

Visit Visit::storing(std::string key, Settings::Value value) const {
    Visit visit = *this;
    // A key that is already there gets the new value.
    visit.launch.stored[std::move(key)] = value;
    return visit;
}

// The launch and its first frame are over before arrive is called, so it can use the whole player.
Player::Player(const Visit& visit) : HeadlessGame(visit.launch) {
    visit.arrive(*this);
}

Player& Player::open(Scene* scene) {
    if (!scene) throw std::runtime_error("the scene could not be built");
    stage().replace(scene);
    tick();
    return *this;
}

Player& Player::wait(Seconds time) {
    tick(framesIn(time));
    return *this;
}

bool Player::waitUntil(const Condition& condition, Seconds limit) {
    // With a limit of two frames the condition is looked at three times: before each frame and
    // once after the last. With a limit of zero it is looked at once and no time passes.
    for (int left = framesIn(limit); !condition(); --left) {
        if (left <= 0) return false;
        tick();
    }
    return true;
}

Player& Player::waitOrThrow(const Condition& condition, Seconds limit, std::string_view awaited) {
    // Both must hold in the same look. While the stage takes no input, the condition is not even
    // asked.
    if (waitUntil([&] { return stage().acceptsInput() && condition(); }, limit)) return *this;
    throw std::runtime_error(fmt::format("no {} within {} s, in {}", awaited, limit.count(), sceneSummary()));
}

Player& Player::waitFor(std::string_view picture, Seconds limit) {
    return waitOrThrow([&] { return sees(picture); }, limit, picture);
}

Player& Player::waitForClass(std::string_view name, Seconds limit) {
    return waitOrThrow([&] { return findClass(name) != nullptr; }, limit, name);
}

Node* Player::findClass(std::string_view name) const {
    const auto nodes = all<Node>();
    // Compares the exact class name, so a node of a derived class does not match its base. The
    // first in tree order wins.
    const auto match =
        std::ranges::find_if(nodes, [&](const Node* node) { return className(*node) == name; });
    return match == nodes.end() ? nullptr : *match;
}

int Player::countSeen(std::string_view picture) const {
    return static_cast<int>(std::ranges::count_if(all(picture), isSeen));
}

std::vector<std::string> Player::texts() const {
    std::vector<std::string> texts;
    for (const Label* label : all<Label>()) {
        if (isSeen(label)) texts.push_back(label->text());
    }
    return texts;
}

Rgba Player::pixelOf(const Image& screenshot, Point point) {
    if (!Rect::of(windowSize()).contains(point)) {
        throw std::out_of_range(fmt::format("({}, {}) is outside the window", point.x, point.y));
    }
    const Point pixel = stage().windowToPixel(point);
    // Keeps the edge inside the picture: a pixel x of 640 in a picture 640 wide is read from
    // column 639. The screenshot must have the present window's size, since the stage converts the
    // point.
    return screenshot.at(std::min(static_cast<int>(pixel.x), screenshot.width - 1),
                         std::min(static_cast<int>(pixel.y), screenshot.height - 1));
}

Player& Player::down(const Spot& spot, int finger) {
    touch(NativeTouchPhase::down, spot.grip(), finger);
    return *this;
}

Player& Player::move(const Spot& spot, int finger) {
    touch(NativeTouchPhase::move, spot.grip(), finger);
    return *this;
}

Player& Player::up(const Spot& spot, int finger) {
    touch(NativeTouchPhase::up, spot.grip(), finger);
    return *this;
}

Player& Player::cancel(const Spot& spot, int finger) {
    touch(NativeTouchPhase::cancel, spot.grip(), finger);
    return *this;
}

Player& Player::tap(const Spot& spot) {
    // The place is worked out once, so the finger lifts where it went down even if the touch moved
    // the node. No frame runs between the two events.
    const Point point = spot.grip();
    down(point).up(point).tick();
    return *this;
}

Drag Player::drag(const Spot& spot, Point grip, int finger) {
    // For a spot that is a bare point no node is held, and Drag::onto then brings the finger
    // itself to the target. The Drag is built directly in the caller's variable, as it cannot be
    // copied, and its constructor puts the finger down.
    return {*this, spot.isNode() ? spot.node() : nullptr, spot.grip(grip), finger};
}

Player& Player::shake(Seconds time) {
    // The reading stays the same for the whole wait: a vector about 2.24 long, against a length of
    // 1 once the device is upright again.
    tilt(0, -1, 2);
    wait(time);
    tilt(0, -1, 0);
    return *this;
}

int Player::timesHeard(std::string_view sound) const {
    return static_cast<int>(std::ranges::count(events().sounds, sound));
}

int Player::timesAsked(std::string_view call) const {
    // Counts whole strings only, so the arguments must be written as recorded: "showAD" does not
    // match "showAD(false)".
    return static_cast<int>(std::ranges::count(events().host, call));
}

}  // namespace host
