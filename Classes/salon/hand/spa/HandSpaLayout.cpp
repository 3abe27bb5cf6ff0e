/*
 * Holds the phone and tablet positions for level 1's hand and the two kinds of hangnail. The
 * tables are constants, so the reference from current() stays valid for the whole run.
 */
#include "Classes/salon/hand/spa/HandSpaLayout.h"

#include "Classes/toolkit/sprites/ToeSprite.h"
#include "Classes/toolkit/ui/QBUtilities.h"

namespace {

constexpr HandSpaLayout kPhone{
    .tabletOffsetX = 0,
    .dirt = {{{0.5f, 0.35f}, {0.32f, 0.22f}, {0.65f, 0.24f}}},
    .secondFoam = {{{0.53f, 0.31f}, {0.28f, 0.24f}, {0.6f, 0.26f}}},
    .dropsCenter = {0.465f, 0.3f},
    .fingerPrompts = {{{0.18f, 0.46f}, {0.33f, 0.7f}, {0.495f, 0.77f}, {0.67f, 0.73f}, {0.77f, 0.6f}}},
};

// The dirt and foam fractions are smaller than the phone's because initDirtAndFoam adds the 64
// points to them afterwards.
constexpr HandSpaLayout kTablet{
    .tabletOffsetX = 64,
    .dirt = {{{0.43f, 0.35f}, {0.26f, 0.22f}, {0.57f, 0.24f}}},
    .secondFoam = {{{0.46f, 0.31f}, {0.22f, 0.24f}, {0.52f, 0.26f}}},
    .dropsCenter = {0.47f, 0.3f},
    .fingerPrompts = {{{0.235f, 0.44f}, {0.37f, 0.67f}, {0.5f, 0.75f}, {0.64f, 0.675f}, {0.72f, 0.57f}}},
};

}  // namespace

const HandSpaLayout& HandSpaLayout::current() {
    return QBUtilities::isIpadShow() ? kTablet : kPhone;
}

// Pieces take the first two tags and underlays the next two, so an underlay's tag is its piece's
// plus 2.
const HangnailKind kLeftHangnail{
    "tool_dc_4.png", "tool_dc_3.png", {0.6f, 0.2f}, kHangnailTagBase, kHangnailTagBase + 2};
const HangnailKind kRightHangnail{
    "tool_dc_2.png", "tool_dc_1.png", {0.2f, 0.1f}, kHangnailTagBase + 1, kHangnailTagBase + 3};
