// Plays odd picture out: once a grid has fully appeared, it taps the picture that is there only once.
#include "tests/support/bots/Bots.h"

namespace {

class OddPictureBot : public Bot {
    void act(const View& view, Player& hands) override {
        const auto cells = view.all("a[0-9]*.png");
        const bool clear = !cells.empty() && cells.front().opacity == 255;
        if (std::exchange(wasClear, clear) || !clear) return;
        for (const Sight& cell : cells) {
            if (std::ranges::count(cells, cell.picture, &Sight::picture) == 1)
                hands.down(cell.center()).up(cell.center());
        }
    }

    bool wasClear = false;
};

}  // namespace

std::unique_ptr<Bot> oddPictureBot() {
    return std::make_unique<OddPictureBot>();
}
