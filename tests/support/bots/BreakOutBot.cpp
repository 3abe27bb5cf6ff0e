// Plays the brick breaker: it slides the paddle under the ball that will come down first, fetches gifts while
// no ball is falling, and fires a rocket as soon as it has one.
#include "tests/support/bots/Bots.h"

namespace {

constexpr float kFingerSpeed = 8;  // points a frame
constexpr float kFingerHeight = 60;
/// The paddle cannot aim, so a ball may circle the last bricks for ever. Like a child, the bot then lets it
/// go.
constexpr int kFramesOfPatience = 30 * 60;

/// Where something that is heading for `x` ends up between two walls.
float reflected(float x, float left, float right) {
    return left + std::abs(std::remainder(x - left, 2 * (right - left)));
}

class BreakOutBot : public Bot {
    void act(const View& view, Player& hands) override {
        const View before = std::exchange(lastView, view);
        const auto paddle = view.first("hengtiao.png");
        if (!paddle) return;
        if (!finger) hands.down(*(finger = Point{paddle->center().x, kFingerHeight}));
        if (view.first("daoju2.png") && !before.first("daoju2.png"))
            hands.down(windowSize().center(), 1).up(windowSize().center(), 1);

        const bool scored = view.all(kBricks).size() != before.all(kBricks).size();
        framesWithoutScore = scored ? 0 : framesWithoutScore + 1;
        if (framesWithoutScore > kFramesOfPatience) return;

        const auto [left, right] = sidesOfField(view);
        const float leeway = paddle->box.width / 2;
        const float goal = std::clamp(nextCatch(view, before, *paddle), left + leeway, right - leeway);
        finger->x += std::clamp(goal - finger->x, -kFingerSpeed, kFingerSpeed);
        hands.move(*finger);
    }

    /// The inner faces of the two upright walls.
    static std::pair<float, float> sidesOfField(const View& view) {
        const auto walls = view.all("tiao.png");
        return {walls.at(2).box.right(), walls.at(3).box.x};
    }

    static float nextCatch(const View& view, const View& before, const Sight& paddle) {
        const auto [left, right] = sidesOfField(view);
        const auto gift = view.first("daoju[13].png");
        float place = gift ? gift->center().x : (left + right) / 2;
        float soonest = std::numeric_limits<float>::infinity();
        for (const Sight& ball : view.all("qiu.png")) {
            const auto step = before.stepTo(ball);
            if (!step || step->y >= 0) continue;
            const float frames = (ball.box.y - paddle.box.top()) / -step->y;
            // Nearer than this, it has bounced or is lost by now.
            if (frames < kReactionFrames - 3 || frames > soonest) continue;
            soonest = frames;
            const float radius = ball.box.width / 2;
            place = reflected(ball.center().x + frames * step->x, left + radius, right - radius);
        }
        return place;
    }

    static constexpr const char* kBricks = "zhuankuai*.png";

    View lastView;
    std::optional<Point> finger;
    int framesWithoutScore = 0;
};

}  // namespace

std::unique_ptr<Bot> breakOutBot() {
    return std::make_unique<BreakOutBot>();
}
