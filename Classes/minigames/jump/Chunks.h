// The patterns in which the jumper's sky is filled with items, and the rules for which comes when.
#pragma once

#include "Classes/Prelude.h"

inline constexpr int kChunkCount = 21;

/// Lowest row first; an x is an item.
std::vector<std::string> chunkRows(int id);

/// The higher up, the sparser the pattern.
int pickChunk(float height);

/// The middles of a chunk's items, lowest first, shifted sideways at random.
std::vector<Point> chunkItems(int id, float bottom, Size item);

/// The empty stretch that follows a chunk which ends at this height.
float gapAbove(float height);
