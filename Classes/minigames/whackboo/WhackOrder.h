// What pops out of the holes at one tick. Orders add up like they are spoken: `2 * coin + bomb`.
#pragma once

#include <array>

enum whackType { kCoin, kDoubleCoin, kArmouredCoin, kClock, kBomb };
inline constexpr int kWhackTypes = 5;

struct WhackOrder {
    std::array<int, kWhackTypes> counts{};

    constexpr int operator[](whackType kind) const { return counts[kind]; }
    bool operator==(const WhackOrder&) const = default;

    friend constexpr WhackOrder operator+(WhackOrder a, const WhackOrder& b) {
        for (int kind = 0; kind < kWhackTypes; ++kind) a.counts[kind] += b.counts[kind];
        return a;
    }
    friend constexpr WhackOrder operator*(int times, WhackOrder order) {
        for (int& count : order.counts) count *= times;
        return order;
    }
};

namespace whack {

inline constexpr WhackOrder nothing{};
inline constexpr WhackOrder coin{{1, 0, 0, 0, 0}};
inline constexpr WhackOrder doubled{{0, 1, 0, 0, 0}};
inline constexpr WhackOrder armoured{{0, 0, 1, 0, 0}};
inline constexpr WhackOrder clock{{0, 0, 0, 1, 0}};
inline constexpr WhackOrder bomb{{0, 0, 0, 0, 1}};

}  // namespace whack
