#include "Classes/minigames/sorting/SortDealer.h"

#include "Classes/minigames/shell/MiniGameUtil.h"

namespace {

constexpr int kLongestRun = 3;

/// For two, three and four open boxes: a draw of 0 to 99 goes to the first box whose number it exceeds.
constexpr std::array<std::array<int, SortDealer::kBoxes>, 3> kThresholds{{
    {50, -1},
    {70, 40, -1},
    {80, 60, 30, -1},
}};

}  // namespace

void SortDealer::ConfirmActorId() {
    for (int& kind : kinds) {
        int drawn = 0;
        do {
            drawn = createRandomInt(1, 16);
        } while (std::ranges::count(kinds, drawn) > 0);
        kind = drawn;
    }
}

int SortDealer::confirmNameId(int openBoxes) {
    const int draw = createRandomInt(0, 99);
    int box = 0;
    while (draw <= kThresholds[openBoxes - 2][box]) ++box;
    return box;
}

int SortDealer::deal(int openBoxes) {
    int box = confirmNameId(openBoxes);
    while (box == lastBox && runLength == kLongestRun) box = confirmNameId(openBoxes);
    runLength = box == lastBox ? runLength + 1 : 1;
    return lastBox = box;
}
