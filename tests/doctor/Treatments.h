// How a child carries out each of the hand doctor's treatments, by touch and shake alone.
#pragma once

#include "tests/support/Play.h"

inline constexpr const char* kNext = "ui_right_1.png";
inline constexpr const char* kPrev = "ui_left_1.png";

/// Straight into level 3.
Visit atDoctor();

/// The injuries in sight, on either side of the hand, whose picture's name begins like this.
std::vector<Ref<Node>> injuries(Player& child, std::string_view beginning);
/// Waits until the tool is home and the buttons are back, or throws.
void settle(Player& child);
void turnPage(Player& child, const char* button);
/// Takes a tool's tip straight to a place, passing over nothing, and lets go.
void touchWith(Player& child, const char* tool, const host::Spot& place);

void sprayBite(Player& child, int times);
/// Pulls the X-ray machine over the hand, and gives the numbers of the cracks that it shows.
std::vector<int> takeXray(Player& child);
/// Holds the plaster to the finger whose crack has this number.
void holdPlasterTo(Player& child, int crack);

void healPalm(Player& child);
void healBack(Player& child);
