// Plays sorting: it swipes towards the box that shows the same picture as the one coming into the frame.
// Like a practised player it reads the queue one ahead, and so does not wait for it to come to rest.
#include "tests/support/bots/Bots.h"

namespace {

/// A reaction, and enough of the queue's move to tell which picture is next.
constexpr int kFramesBetweenSwipes = kReactionFrames + 12;
constexpr float kSwipe = 50;

class SortingBot : public Bot {
    void act(const View& view, Player& hands) override {
        const auto frame = view.first("kuang.png");
        if (--framesToWait > 0 || !frame) return;
        const Point middle = frame->center();
        const auto pictures = view.all("d[0-9]*.png");
        const auto isInQueue = [&](const Sight& sight) { return std::abs(sight.center().x - middle.x) < 1; };
        const auto front = std::ranges::find_if(pictures, isInQueue);
        const auto box = std::ranges::find_if(pictures, [&](const Sight& sight) {
            return front != pictures.end() && sight.picture == front->picture && !isInQueue(sight);
        });
        if (box == pictures.end()) return;

        const Point end = middle + Point{box->center().x > middle.x ? kSwipe : -kSwipe, 0};
        hands.down(middle).move(end).up(end);
        framesToWait = kFramesBetweenSwipes;
    }

    int framesToWait = 0;
};

}  // namespace

std::unique_ptr<Bot> sortingBot() {
    return std::make_unique<SortingBot>();
}
