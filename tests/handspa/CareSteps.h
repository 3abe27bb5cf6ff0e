// How a child does each step of the hand spa, so that a test can begin at the step it is about.
#pragma once

#include "tests/support/Play.h"

namespace handspa {

inline constexpr auto kSoap = "tool_fz.png";
inline constexpr auto kShower = "tool_pt.png";
inline constexpr auto kTowel = "tool_mj_1.png";
inline constexpr auto kCream = "tool_hss_1.png";
inline constexpr auto kRemover = "tool_xjy2.png";

inline constexpr std::array kDirt{"tool_zdx_1.png", "tool_zdx_2.png", "tool_zdx_3.png"};
inline constexpr auto kFoam = "tool_ppy.png";
inline constexpr auto kWater = "water.plist";
inline constexpr auto kDrop = "tool_sd.png";
inline constexpr auto kBlob = "tool_hss_2.png";
inline constexpr auto kMark = "tool_tips.png";
inline constexpr std::array kPolish{"tool_cl_1.png", "tool_cl_2.png", "tool_cl_3.png", "tool_cl_4.png",
                                    "tool_cl_5.png"};
inline constexpr auto kNext = "ui_right_1.png";

enum class Step { soap, shower, towel, cream, remover, fingerChoice };

/// The level, played by touch up to the beginning of a step.
Visit atStep(Step step);

// Each of these finishes its step, however much of it is done already, and waits for the next.
void scrub(Player& child);
void rinse(Player& child);
void dry(Player& child);
void applyCream(Player& child);
void removePolish(Player& child);

/// Until the blob has grown and she may rub.
void squeezeCream(Player& child);
/// Wipes until the polish starts to fade by itself.
void loosenPolish(Drag& remover, Node* polish);

/// Finger 0 is the thumb.
Node* finger(Player& child, int index);

/// As the gift button does: another scene lies over the level for a while, whatever is going on.
void coverForAWhile(Player& child);

}  // namespace handspa
