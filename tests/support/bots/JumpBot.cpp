// Plays the jumper: it pictures where each way of leaning would take it, and takes the one that ends highest.
#include "tests/support/bots/Bots.h"

namespace {

// What a player soon has a feel for, in points and frames.
constexpr float kGravity = 0.25f;
constexpr float kBoost = 9;
constexpr float kFastestSideways = 7.5f;
constexpr float kSpeedPerG = 12.5f;
constexpr float kSkyParallax = 0.25f;

constexpr int kFramesAhead = 70;
constexpr int kFramesBetweenDecisions = 10;

/// The jumper as the bot imagines it, in points above the ground.
struct Leap {
    Point at;
    float rise;
    Point reach;
    std::vector<Point> treats;

    // Covers a quarter of the remaining distance per frame, so it slows down on arrival: 20 points
    // away gives 5, and from 30 points on the limit of 7.5 holds.
    float speedTowards(float x) const {
        return std::clamp((x - at.x) / 4, -kFastestSideways, kFastestSideways);
    }
    // Adds the climb still left in the present rise: 9 points a frame carry it 81 / 0.5 = 162
    // points higher.
    float peak() const { return at.y + (rise > 0 ? rise * rise / (2 * kGravity) : 0); }

    void step(float sideways) {
        rise -= kGravity;
        at += Point{sideways, rise};
        const auto isTaken = [&](Point treat) {
            return std::abs(treat.x - at.x) < reach.x && std::abs(treat.y - at.y) < reach.y;
        };
        // Several treats in one frame give a single boost, and a faster rise is kept.
        if (std::erase_if(treats, isTaken) > 0) rise = std::max(rise, kBoost);
    }
};

// Takes the leap by value, since every trial uses up treats that the next one needs again.
float peakWhenSteeringTo(float x, Leap leap) {
    for (int frame = 0; frame < kFramesAhead; ++frame) leap.step(leap.speedTowards(x));
    return leap.peak();
}

class JumpBot : public Bot {
    void act(const View& view, Player& hands) override {
        const auto jumper = view.first("dh[1-5].png");
        const auto sky = view.first("bj1.png");
        if (!jumper || !sky) return;
        // The sky shifts a quarter as far as the ground, so a sky at -50 puts the ground at -200.
        const Point ground{sky->box.x, sky->box.y / kSkyParallax};
        const Point seenAt = jumper->center() - ground;

        Leap leap{seenAt, seenAt.y - std::exchange(lastHeight, seenAt.y), {}, {}};
        for (const Sight& treat : view.all("d[0-9]*.png")) {
            leap.treats.push_back(treat.center() - ground);
            leap.reach = 0.9f * (treat.box.size().center() + jumper->box.size().center());
        }
        // The view is 15 frames old; replaying the leanings sent since then brings the leap up to
        // the present.
        for (const float speed : leaningsNotYetSeen) leap.step(speed);
        if (frame++ % kFramesBetweenDecisions == 0) chooseGoal(leap);

        // One out and one in keeps the queue exactly as long as the delay.
        leaningsNotYetSeen.pop_front();
        hands.tilt(leaningsNotYetSeen.emplace_back(leap.speedTowards(goal)) / kSpeedPerG, -0.5f, -0.6f);
    }

    void chooseGoal(const Leap& leap) {
        float highest = peakWhenSteeringTo(goal, leap);
        for (const Point& treat : leap.treats) {
            const float x = std::clamp(treat.x, 5.f, 315.f);
            const float peak = peakWhenSteeringTo(x, leap);
            // Only a higher peak changes the goal, so a tie does not make it swerve.
            if (peak > highest) std::tie(goal, highest) = std::pair{x, peak};
        }
    }

    std::deque<float> leaningsNotYetSeen = std::deque<float>(kReactionFrames);
    float lastHeight = 0;
    float goal = 160;
    int frame = 0;
};

}  // namespace

std::unique_ptr<Bot> jumpBot() {
    return std::make_unique<JumpBot>();
}
