// The rules of odd picture out: how large the grid is, where the odd one hides and what it shows.
#pragma once

struct OddGrid {
    int rows;
    int columns;
    int oddRow;  ///< from the bottom
    int oddColumn;
    int oddPicture;  ///< the number in the picture's name
    int commonPicture;
};

/// One of the eight sets of three pictures, but not the one just shown.
int getPairId(int lastSet);

/// A grid from that set, which gets larger and harder with the number of finds so far.
OddGrid confirmRuleDifId(int set, int finds);
