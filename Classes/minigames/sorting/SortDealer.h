// The rules of the sorting game: which pictures take part, which comes next, and where each belongs.
#pragma once

#include <array>

/// The boxes are numbered in the order they open: bottom left, bottom right, top right, top left.
class SortDealer {
public:
    static constexpr int kBoxes = 4;

    /// Draws four different kinds.
    SortDealer() { ConfirmActorId(); }

    /// 1 to 16, the number in the picture's name.
    int kindOf(int box) const { return kinds[box]; }
    static bool isOnTheRight(int box) { return box == 1 || box == 2; }
    static int boxesOpenAfter(int sorted) { return sorted < 6 ? 2 : sorted < 12 ? 3 : 4; }

    /// The box that the next picture belongs in. It is never the same four times running.
    int deal(int openBoxes);

private:
    void ConfirmActorId();
    static int confirmNameId(int openBoxes);

    std::array<int, kBoxes> kinds{};
    int lastBox = -1;
    int runLength = 0;
};
