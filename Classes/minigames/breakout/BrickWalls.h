// The three walls of the brick breaker.
#pragma once

#include <span>
#include <string_view>

inline constexpr int kWallCount = 3;
inline constexpr int kWallColumns = 12;

/// Top row first. A digit is a brick of that colour class, 1 to 5; a dot is a gap.
std::span<const std::string_view> wallRows(int layout);

inline bool isExistBrick(int layout, int row, int column) {
    return wallRows(layout)[row][column] != '.';
}
