// The five drops that a shower leaves on the hand or the pet, for a towel to dry.
#pragma once

#include "Classes/Prelude.h"

inline constexpr int kWaterDropTagBase = 10000;

/// Two drops fall below and left of the centre, one above left and two above right.
struct DropScatter {
    std::string_view picture;
    Point center;
    int reach;  ///< sideways and downwards, in points
    int reachUp;
    float spread = 1;  ///< multiplies every offset
};

/// Adds the drops, which fade in as they trickle down a little.
void scatterWaterDrops(Node* layer, const DropScatter& scatter);

/// Those still there, fading or not.
std::vector<Node*> waterDropsOn(const Node* layer);
