// A child at the screen: she looks for pictures, taps and drags them, waits and listens. The tests play with
// her.
//
//     Player child{atLevel(1)};
//     child.drag("tool_fz.png").onto("tool_zdx_1.png").wait(1.5s);
//     EXPECT_FALSE(child.canGrab("tool_pt.png"));
//
// What she is told to do and cannot, such as tapping a picture that is not there, throws. A node pointer is
// good until the frame in which the game lets the node go; hold a `Ref` or a `Weak` to keep it past that.
#pragma once

#include <chrono>

#include "host/headless/Drag.h"
#include "host/headless/HeadlessGame.h"
#include "host/headless/SceneSearch.h"

namespace host {

class Player;

/// `LaunchOptions`, and the way from the title to where a test begins.
struct Visit {
    LaunchOptions launch;
    std::function<void(Player&)> arrive;

    Visit(LaunchOptions launch, std::function<void(Player&)> arrive);
    Visit on(ScreenSize size) const;
    Visit seeded(std::uint32_t seed) const;
    Visit speaking(std::string language) const;
    Visit storing(std::string key, engine::Settings::Value value) const;
};

class Player : public HeadlessGame {
public:
    explicit Player(LaunchOptions options = {}) : HeadlessGame(std::move(options)) {}
    explicit Player(const Visit& visit);

    /// Replaces the running scene, skipping the way there, and runs one frame.
    Player& open(engine::Scene* scene);

    // --- Time. A duration is rounded to whole frames. ---
    Player& wait(Seconds time);
    /// Looks before each frame. False if the limit came first.
    [[nodiscard]] bool waitUntil(const Condition& condition, Seconds limit = Seconds{10});
    /// Until she sees the picture and the game takes input, or throws.
    Player& waitFor(std::string_view picture, Seconds limit = Seconds{10});
    /// The same for a node of this class in the running scene.
    Player& waitForClass(std::string_view name, Seconds limit = Seconds{10});

    // --- Eyes. They search the running scene, in the order of its tree. ---
    engine::Scene* scene() const { return engine::stage().runningScene(); }
    /// Hidden ones too. A button counts once, under its normal picture.
    std::vector<engine::Node*> all(std::string_view picture) const { return nodesShowing(picture); }
    /// Of several, the first that takes touches, or else is seen. Null if there is none; `get` throws
    /// instead.
    engine::Node* find(std::string_view picture) const { return bestNodeShowing(picture); }
    engine::Node* get(std::string_view picture) const { return Spot{picture}.node(); }
    /// By the name of the exact class, without its namespace.
    engine::Node* findClass(std::string_view name) const;

    template <class T>
    std::vector<T*> all() const {
        std::vector<T*> nodes;
        engine::stage().forEachNode([&](engine::Node& node) {
            if (auto* match = dynamic_cast<T*>(&node)) nodes.push_back(match);
        });
        return nodes;
    }
    template <class T>
    T* find() const {
        const auto nodes = all<T>();
        return nodes.empty() ? nullptr : nodes.front();
    }

    /// Seen means visible under visible ancestors, not fully transparent, and at least partly in the window.
    int countSeen(std::string_view picture) const;
    bool sees(std::string_view picture) const { return countSeen(picture) > 0; }
    /// The texts of the labels that she sees.
    std::vector<std::string> texts() const;
    /// It is a button or tool that would take a touch now. False if it is not there.
    bool canGrab(std::string_view picture) const { return takesTouch(find(picture)); }
    bool canGrab(const engine::Node* node) const { return takesTouch(node); }

    /// In the window: a node's bounds, the middle of them, and its position (a tool's working tip).
    engine::Rect box(const Spot& spot) const { return spot.node()->boxInWindow(); }
    engine::Point center(const Spot& spot) const { return spot.center(); }
    engine::Point at(const Spot& spot) const { return positionInWindow(*spot.node()); }
    /// Each call paints the window; for many pixels, take one `screenshot` and use `pixelOf`.
    engine::Rgba pixel(const Spot& spot) { return pixelOf(screenshot(), spot.center()); }
    static engine::Rgba pixelOf(const engine::Image& screenshot, engine::Point point);

    // --- Hands. The first four are single events, and no time passes. ---
    Player& down(const Spot& spot, int finger = 0);
    Player& move(const Spot& spot, int finger = 0);
    Player& up(const Spot& spot, int finger = 0);
    Player& cancel(const Spot& spot, int finger = 0);
    /// Down, up, and one frame, so that a scene change has begun.
    Player& tap(const Spot& spot);
    /// Puts a finger down: on a node, at these fractions of the area in which it takes touches.
    [[nodiscard]] Drag drag(const Spot& spot, engine::Point grip = {0.5f, 0.5f}, int finger = 0);
    /// Shakes the device hard for a while, then holds it upright.
    Player& shake(Seconds time);

    // --- Ears and memory. They count from the launch or the last `takeEvents`. ---
    int timesHeard(std::string_view sound) const;
    bool heard(std::string_view sound) const { return timesHeard(sound) > 0; }
    /// A call as `events().host` has it, such as "showAD(false)".
    int timesAsked(std::string_view call) const;
    bool asked(std::string_view call) const { return timesAsked(call) > 0; }
    /// As the game holds them. To see that they reached the disk, `restart` first.
    int storedInt(std::string_view key) const { return engine::settings().getInt(key); }
    bool storedBool(std::string_view key) const { return engine::settings().getBool(key); }

private:
    Player& waitOrThrow(const Condition& condition, Seconds limit, std::string_view awaited);
};

}  // namespace host
