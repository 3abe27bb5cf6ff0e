// Goes fishing: it follows the swing of the hook and the way of the fish, and casts when the first thing that
// the hook would meet is worth the wait.
#include "tests/support/bots/Bots.h"

namespace {

constexpr float kWidestSwing = 60;
/// Measured in heights of the boat, so that they hold on every screen.
constexpr float kCastPerFrame = 0.08f;
constexpr float kHookReach = 0.2f;
constexpr float kNarrowestBigFish = 1.28f;
/// Points for each frame that the line is out.
constexpr float kLeastYield = 0.035f;

struct Target {
    Rect box;
    Point step;
    float worth;
    bool heavy;
};

class FishingBot : public Bot {
    void act(const View& view, Player& hands) override {
        const View before = std::exchange(lastView, view);
        const auto boat = view.first("chuan.png"), hook = view.first("gou.png");
        if (!boat || !hook) return;
        const float unit = boat->box.height;
        const Point rodTip = boat->box.origin() + boat->box.size().at(0.016f, 0.83f);
        const Point line = hook->center() - rodTip;
        const float angle = glm::degrees(std::atan2(line.x, -line.y));
        const float turn = angle - std::exchange(lastAngle, angle);
        if (--framesToWait > 0 || std::abs(turn) < 0.5f) return;

        float aim = angle + std::copysign(kReactionFrames, turn);
        if (std::abs(aim) > kWidestSwing) aim = std::copysign(2 * kWidestSwing, aim) - aim;
        const Point way{std::sin(glm::radians(aim)), -std::cos(glm::radians(aim))};
        if (yieldOf(rodTip + way * glm::length(line), way, unit, targets(before, view, unit)) < kLeastYield)
            return;
        hands.down(windowSize().center()).up(windowSize().center());
        framesToWait = kReactionFrames + 5;
    }

    static std::vector<Target> targets(const View& before, const View& view, float unit) {
        std::vector<Target> found;
        for (const Sight& fish : view.all("y[0-9]*.png")) {
            const auto step = before.stepTo(fish);
            if (!step || std::abs(step->y) > 0.01f) continue;  // on its way to the boat
            const bool big = fish.box.width > kNarrowestBigFish * unit;
            const bool givesTime = fish.picture.find('_') != std::string::npos;
            found.push_back({fish.box, *step, givesTime ? 15.0f : big ? 5.0f : 2.0f, big});
        }
        for (const Sight& shell : view.all("beike[0-9].png"))
            if (shell.opacity == 255) found.push_back({shell.box, {}, 10, false});
        return found;
    }

    static float yieldOf(Point start, Point way, float unit, const std::vector<Target>& targets) {
        const float reach = kHookReach * unit;
        for (float frames = 1;; ++frames) {
            const Point hook = start + way * (frames * kCastPerFrame * unit);
            if (hook.x < 0 || hook.x > windowSize().width || hook.y < 0) return 0;
            for (const auto& [box, step, worth, heavy] : targets) {
                const Point at = hook - step * (kReactionFrames + frames);
                if (box.meets({at.x - reach, at.y - reach, 2 * reach, 2 * reach}))
                    return worth / (frames * (heavy ? 3 : 2));
            }
        }
    }

    View lastView;
    float lastAngle = 0;
    int framesToWait = 0;
};

}  // namespace

std::unique_ptr<Bot> fishingBot() {
    return std::make_unique<FishingBot>();
}
