#include "Classes/minigames/finddiff/OddGrid.h"

#include "Classes/minigames/shell/MiniGameUtil.h"

namespace {

int twoWay() {
    return createRandomInt(1, 10) <= 5 ? 1 : 0;
}

int threeWay() {
    return (90 - createRandomInt(1, 90)) / 30;
}

int fourWay() {
    return (100 - createRandomInt(1, 100)) / 25;
}

/// For a gentle start, the first odd ones are nearly always in the lower row.
int mostlyLow() {
    return createRandomInt(1, 100) <= 5 ? 1 : 0;
}

struct Difficulty {
    int rows, columns;
    int (*pickRow)();
    int (*pickColumn)();
};

constexpr int kFindsPerStep = 3;
constexpr std::array<Difficulty, 5> kDifficulties{{
    {2, 2, mostlyLow, twoWay},
    {2, 3, twoWay, threeWay},
    {3, 3, threeWay, threeWay},
    {3, 4, threeWay, fourWay},
    {4, 4, fourWay, fourWay},
}};

/// Of a set, the third is the odd one; the second differs more from it than the first.
int commonOfSet(int finds) {
    if (finds < 6) return 2;
    return finds < 12 || createRandomInt(1, 100) < 51 ? 1 : 2;
}

}  // namespace

int getPairId(int lastSet) {
    int set = lastSet;
    while (set == lastSet) set = createRandomInt(0, 7);
    return set;
}

OddGrid confirmRuleDifId(int set, int finds) {
    const Difficulty& level =
        kDifficulties[std::min<std::size_t>(finds / kFindsPerStep, kDifficulties.size() - 1)];
    const int common = 3 * set + commonOfSet(finds);
    return {level.rows, level.columns, level.pickRow(), level.pickColumn(), 3 * set + 3, common};
}
