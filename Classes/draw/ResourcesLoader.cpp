/*
 * Holds the colour tables and copies them, with the stamp names, into the lists that the getters
 * hand out. That happens once, in the constructor; afterwards only randomColor changes anything,
 * as it remembers its last draw.
 */
#include "Classes/draw/ResourcesLoader.h"

namespace PalvokDraw {
namespace {

constexpr int kStampCount = 24;

// PenChoice takes a pen colour and a colour pair with the same index, so this and kColorPairs must
// stay equally long, now 24 each. From index 3 on, the inside colour of a pair is the pen colour
// of that index.
constexpr Color kPenColors[] = {
    {0, 0, 0},     {255, 255, 255}, {127, 127, 127}, {196, 0, 0},   {121, 1, 1},   {255, 99, 161},
    {0, 120, 255}, {0, 18, 255},    {78, 0, 255},    {144, 0, 255}, {255, 0, 210}, {246, 120, 254},
    {0, 198, 255}, {133, 236, 255}, {95, 255, 182},  {0, 255, 42},  {19, 185, 1},  {0, 111, 29},
    {255, 0, 0},   {255, 120, 0},   {255, 180, 0},   {255, 222, 0}, {252, 255, 0}, {228, 255, 0},
};

constexpr DoubleColorPenFile kColorPairs[] = {
    {{0, 0, 0}, {255, 255, 255}},   {{230, 230, 230}, {127, 127, 127}}, {{255, 255, 255}, {0, 0, 0}},
    {{255, 233, 0}, {196, 0, 0}},   {{203, 253, 0}, {121, 1, 1}},       {{255, 250, 199}, {255, 99, 161}},
    {{255, 252, 0}, {0, 120, 255}}, {{0, 251, 255}, {0, 18, 255}},      {{12, 255, 0}, {78, 0, 255}},
    {{216, 255, 0}, {144, 0, 255}}, {{255, 222, 159}, {255, 0, 210}},   {{225, 254, 182}, {246, 120, 254}},
    {{3, 33, 100}, {0, 198, 255}},  {{0, 78, 255}, {133, 236, 255}},    {{42, 2, 254}, {95, 255, 182}},
    {{22, 1, 134}, {0, 255, 42}},   {{255, 246, 0}, {19, 185, 1}},      {{0, 254, 191}, {0, 111, 29}},
    {{246, 254, 0}, {255, 0, 0}},   {{122, 253, 0}, {255, 120, 0}},     {{255, 0, 0}, {255, 180, 0}},
    {{0, 0, 0}, {255, 222, 0}},     {{0, 78, 255}, {252, 255, 0}},      {{162, 0, 255}, {228, 255, 0}},
};

/// Once round the hue circle.
constexpr Color kRainbow[] = {
    {255, 218, 0}, {218, 255, 0}, {145, 255, 0}, {72, 255, 0}, {0, 255, 0}, {0, 255, 72}, {0, 255, 145},
    {0, 255, 218}, {0, 218, 255}, {0, 145, 255}, {0, 72, 255}, {0, 0, 255}, {72, 0, 255}, {145, 0, 255},
    {218, 0, 255}, {255, 0, 218}, {255, 0, 145}, {255, 0, 72}, {255, 0, 0}, {255, 72, 0}, {255, 145, 0},
};

}  // namespace

// The catalogue in books is filled by its own initialiser before this body runs. penFiles is one
// list behind the getters of three pens.
ResourcesLoader::ResourcesLoader()
    : usedColors(std::begin(kPenColors), std::end(kPenColors)),
      doubleColors(std::begin(kColorPairs), std::end(kColorPairs)) {
    for (const Color color : usedColors) penFiles.push_back({color});
    for (int n = 1; n <= kStampCount; ++n) stampFiles.push_back({fmt::format("stamp_{}.png", n)});
}

const Color& ResourcesLoader::randomColor() {
    const std::size_t drawn = static_cast<std::size_t>(chance::next48()) % std::size(kRainbow);
    // A repeat moves on to the next colour, and the outer remainder wraps the end: 20 drawn after
    // 20 gives 21 % 21 = 0. As lastRandomIndex starts at 0, the first call never gives the first
    // colour.
    lastRandomIndex = (drawn == lastRandomIndex ? drawn + 1 : drawn) % std::size(kRainbow);
    return kRainbow[lastRandomIndex];
}

}  // namespace PalvokDraw
