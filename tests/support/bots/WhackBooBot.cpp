// Plays whack-a-mole with one finger: it taps the most valuable thing that has come to rest above its pot,
// and never a bomb.
#include "tests/support/bots/Bots.h"

namespace {

/// Long enough to see what the last tap did.
constexpr int kFramesBetweenTaps = kReactionFrames + 5;
constexpr std::array kBestFirst{"time.png", "coinsx2.png", "coins2.png", "coins1.png"};

class WhackBooBot : public Bot {
    void act(const View& view, Player& hands) override {
        const View before = std::exchange(lastView, view);
        if (--framesToWait > 0) return;
        for (const char* picture : kBestFirst) {
            for (const Sight& item : view.all(picture)) {
                const auto step = before.stepTo(item);
                const bool wasHit = item.opacity < 255 || item.box.width > restingWidth(view);
                if (!step || glm::length(*step) > 0.01f || wasHit) continue;
                hands.down(item.center()).up(item.center());
                framesToWait = kFramesBetweenTaps;
                return;
            }
        }
    }

    /// What has been hit swells to more than this.
    static float restingWidth(const View& view) { return view.first("dong1.png")->box.width * 0.67f; }

    View lastView;
    int framesToWait = 0;
};

}  // namespace

std::unique_ptr<Bot> whackBooBot() {
    return std::make_unique<WhackBooBot>();
}
