#include "Classes/minigames/whackboo/WhackPlanner.h"

#include <vector>

namespace {

constexpr int kPeriods = 6;
constexpr int kLastPlannedSecond = 55;

/// At least `least`, and one of `choices` amounts from there up.
struct Ration {
    whackType kind;
    int least;
    int choices;
};

const std::array<std::vector<Ration>, kPeriods> kRations{{
    {{kDoubleCoin, 3, 3}},
    {{kDoubleCoin, 3, 3}, {kArmouredCoin, 1, 3}},
    {{kDoubleCoin, 3, 3}, {kArmouredCoin, 1, 3}, {kClock, 1, 1}},
    {{kBomb, 1, 3}},
    {{kBomb, 2, 3}, {kClock, 1, 1}, {kArmouredCoin, 0, 4}},
    {{kBomb, 3, 2}},
}};

}  // namespace

WhackOrder WhackPlanner::plan(int second) {
    static constexpr std::array kRules{&WhackPlanner::init10To20Info, &WhackPlanner::init20To30Info,
                                       &WhackPlanner::init30To40Info, &WhackPlanner::init40To50Info,
                                       &WhackPlanner::init50To60Info, &WhackPlanner::init60To70Info};

    // Seconds 1 to 5 are period 1, and each ten after that the next. Outside them the last one's rules hold.
    const bool inAPeriod = second >= 1 && second <= kLastPlannedSecond;
    const int period = inAPeriod ? (second + 14) / 10 : kPeriods;
    if (inAPeriod) updateCurrentStep(period);
    return resetCardTypeInfo((this->*kRules[period - 1])(roll(1000)));
}

void WhackPlanner::updateCurrentStep(int period) {
    if (currentPeriod == period && nextPeriod == period) {
        nextPeriod = period + 1;
        resetStepNum();
        drawQuotas(period);
    } else if (nextPeriod == period + 1) {
        currentPeriod = nextPeriod;
    }
    ++tick;
}

void WhackPlanner::resetStepNum() {
    tick = 0;
    quota = ordered = whack::nothing;
}

void WhackPlanner::drawQuotas(int period) {
    for (const auto& [kind, least, choices] : kRations[period - 1]) {
        quota.counts[kind] = least + (choices > 1 ? roll(choices) : 0);
    }
}

/// An order with fewer than no coins uses up its quotas, but nothing comes out.
WhackOrder WhackPlanner::resetCardTypeInfo(const WhackOrder& order) {
    ordered = ordered + order;
    return order[kCoin] < 0 ? whack::nothing : order;
}
