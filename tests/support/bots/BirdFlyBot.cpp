// Plays bird flight: it picks the height at which it would meet the best of what is coming, and keeps to it
// by pressing and letting go, at most five presses a second.
#include "tests/support/bots/Bots.h"

namespace {

// What a player soon has a feel for, in points and frames.
constexpr float kForward = 3.5f;
constexpr float kLift = 3;
constexpr float kGravity = 0.5f;
constexpr float kBounce = 9;
constexpr float kLowestSafeHeight = 45;

constexpr int kFramesPerMove = 6;
constexpr int kFramesAhead = 66;

struct Kind {
    const char* picture;
    float worth;
    float reach;  ///< of the two half sizes; it gives dangers a wide berth and aims well inside the rest
    bool bounces;
};
constexpr Kind kKinds[] = {{"xin.png", 3, 0.85f, false},
                           {"qiqiu1.png", 1, 0.6f, true},
                           {"qiqiu2.png", -3, 0.8f, true},
                           {"wuyun.png", -30, 0.85f, false}};

struct Thing {
    const Kind* kind;
    Point at;
    Point reach;
    float rise;
};

/// The flight as the bot imagines it.
struct Flight {
    Point at;
    float rise;
    std::vector<Thing> things;
    float gain = 0;

    bool needsLiftFor(float height) const { return at.y + kFramesPerMove * std::min(rise, 0.f) < height; }

    void step(bool holding) {
        rise = (holding ? std::max(rise, kLift) : rise) - kGravity;
        at += Point{kForward, rise};
        if (at.y < kLowestSafeHeight) gain -= 30;
        for (Thing& thing : things) thing.at.y += thing.rise;
        std::erase_if(things, [&](const Thing& thing) {
            const Point apart = glm::abs(thing.at - at);
            if (apart.x >= thing.reach.x || apart.y >= thing.reach.y) return false;
            gain += thing.kind->worth;
            if (thing.kind->bounces) rise = kBounce;
            return true;
        });
    }
};

float gainAt(float height, Flight flight) {
    for (int move = 0; move < kFramesAhead / kFramesPerMove; ++move) {
        const bool holding = flight.needsLiftFor(height);
        for (int frame = 0; frame < kFramesPerMove; ++frame) flight.step(holding);
    }
    return flight.gain;
}

/// With nothing in sight it waits halfway up, from where most hearts can be reached.
float bestHeight(const Flight& flight) {
    std::vector<float> heights;
    for (float height = 80; height < windowSize().height - 140; height += 15) heights.push_back(height);
    return std::ranges::max(heights, {}, [&](float height) {
        return gainAt(height, flight) - std::abs(height - windowSize().height / 2) / 1000;
    });
}

class BirdFlyBot : public Bot {
    void act(const View& view, Player& hands) override {
        if (frame == 0) hands.down(kThumb);  // the bird drops at once, so the thumb is ready
        const View before = std::exchange(lastView, view);
        if (frame++ % kFramesPerMove == 0 && view.first(kBird) && before.first(kBird)) {
            Flight flight = flightSeen(view, before);
            for (const bool held : holdsNotYetSeen) flight.step(held);
            const bool hold = flight.needsLiftFor(bestHeight(flight));
            if (hold && !holding) hands.down(kThumb);
            if (!hold && holding) hands.up(kThumb);
            holding = hold;
        }
        holdsNotYetSeen.pop_front();
        holdsNotYetSeen.push_back(holding);
    }

    static Flight flightSeen(const View& view, const View& before) {
        const Sight bird = *view.first(kBird);
        Flight flight{bird.center(), bird.box.y - before.first(kBird)->box.y, {}};
        for (const Kind& kind : kKinds) {
            for (const Sight& sight : view.all(kind.picture)) {
                const Point reach = kind.reach * (sight.box.size().center() + bird.box.size().center());
                flight.things.push_back(
                    {&kind, sight.center(), reach, before.stepTo(sight).value_or(Point{}).y});
            }
        }
        return flight;
    }

    static constexpr const char* kBird = "n[1-4].png";
    static constexpr Point kThumb{250, 60};

    View lastView;
    std::deque<bool> holdsNotYetSeen = std::deque<bool>(kReactionFrames);
    bool holding = true;
    int frame = 0;
};

}  // namespace

std::unique_ptr<Bot> birdFlyBot() {
    return std::make_unique<BirdFlyBot>();
}
