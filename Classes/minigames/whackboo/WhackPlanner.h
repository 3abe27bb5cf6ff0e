// Decides what pops out of the holes. The game is cut into six periods; each has quotas of special
// items and weighted choices of its own, so that it gets busier and more dangerous as it goes.
#pragma once

#include <functional>

#include "Classes/minigames/whackboo/WhackOrder.h"

class WhackPlanner {
public:
    /// `dice` gives numbers of 0 and up, from which the planner takes remainders.
    explicit WhackPlanner(std::function<long()> dice) : dice(std::move(dice)) {}

    /// The order of one tick, this many whole seconds into the game.
    WhackOrder plan(int second);

private:
    // Periods and quotas: WhackPlanner.cpp.
    void updateCurrentStep(int period);
    void resetStepNum();
    void drawQuotas(int period);
    WhackOrder resetCardTypeInfo(const WhackOrder& order);
    int roll(int sides) { return static_cast<int>(dice() % sides); }
    int left(whackType kind) const { return quota[kind] - ordered[kind]; }
    bool has(whackType kind) const { return left(kind) > 0; }

    // The choices of each period, given a draw of 0 to 999: WhackPeriods.cpp.
    WhackOrder init10To20Info(int band);
    WhackOrder init20To30Info(int band);
    WhackOrder init30To40Info(int band);
    WhackOrder init40To50Info(int band);
    WhackOrder init50To60Info(int band);
    WhackOrder init60To70Info(int band);
    WhackOrder group(int size, int doublesDue, int armouredDue);
    WhackOrder pair();
    WhackOrder single(int draw) const;

    std::function<long()> dice;
    int currentPeriod = 1;
    int nextPeriod = 1;
    int tick = 0;  // within the period, from 1
    WhackOrder quota;
    WhackOrder ordered;
};
