// The game under rough and endless use. For a long run of the monkey, set SALON_MONKEY_EVENTS to the
// number of events to start with from each screen, and SALON_MONKEY_SEED for other runs.
#include "tests/support/Screens.h"
#include "tests/wholegame/Monkey.h"

namespace {

long numberFrom(const char* variable, long usual) {
    const char* text = std::getenv(variable);
    return text ? std::atol(text) : usual;
}

class MonkeyFrom : public testing::TestWithParam<std::size_t> {};

TEST_P(MonkeyFrom, BreaksNothing) {
    const auto seed = static_cast<std::uint32_t>(100 * numberFrom("SALON_MONKEY_SEED", 0) + GetParam());
    Player child{{.size = kScreens[seed % kScreens.size()], .seed = seed}};
    Monkey monkey{child, seed};

    // It soon wanders off, so it is brought back every so often.
    constexpr long kOuting = 1000;
    const long events = numberFrom("SALON_MONKEY_EVENTS", 1500);
    while (monkey.eventsMade() < events / 2) {
        allScreens()[GetParam()].visit(child);
        monkey.play(std::min(kOuting, events / 4));
    }
    monkey.play(events - monkey.eventsMade());
}

INSTANTIATE_TEST_SUITE_P(Screens, MonkeyFrom, testing::Range<std::size_t>(0, allScreens().size()),
                         [](const auto& info) { return allScreens()[info.param].name; });

TEST(Tour, TheThirdLeavesNoMoreBehindThanTheFirst) {
    Player child;
    const auto tour = [&child] {
        for (const Screen& screen : allScreens()) {
            screen.visit(child);
            for (int frame = 0; screen.play && frame < 130; ++frame) {
                screen.play(child, frame);
                child.tick();
            }
        }
        // Twice, because a screen frees the pictures of the one before the last.
        returnToTitle(child);
        returnToTitle(child);
        return child.wait(1s).stats();
    };
    const host::Stats first = tour();
    tour();
    const host::Stats third = tour();
    EXPECT_EQ(third.objects, first.objects);
    EXPECT_EQ(third.textureBytes, first.textureBytes);
}

}  // namespace
