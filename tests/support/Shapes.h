// The shapes of window that children hold. Every layout is tried on all of them, by the tests and in
// salon-shots.
#pragma once

#include <array>

#include "host/headless/HeadlessGame.h"

/// 2:3, for which the art is drawn, first; then 9:16, 9:19.5, 9:20 and 9:21 phones, and 3:4 and 10:16
/// tablets. A 2:3 window is 480 points high, a 9:21 one 746.67 and a 3:4 one 426.67, at 320 points wide.
inline constexpr std::array<host::ScreenSize, 7> kScreens{{
    {640, 960},
    {750, 1334},
    {720, 1560},
    {1080, 2400},
    {1080, 2520},
    {768, 1024},
    {1200, 1920},
}};
inline constexpr host::ScreenSize kPhone = kScreens[0];
inline constexpr host::ScreenSize kTallPhone = kScreens[2];
inline constexpr host::ScreenSize kTablet = kScreens[5];
