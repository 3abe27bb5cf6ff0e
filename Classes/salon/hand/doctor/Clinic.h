// The furnishings that the hand doctor and the two microscope scenes have in common.
#pragma once

#include "Classes/Prelude.h"
#include "Classes/frame/SalonApplication.h"
#include "Classes/toolkit/ui/Layout.h"

namespace clinic {

/// Where both levels' tweezers hold things, as a share of their picture.
inline constexpr Point kTweezersAnchor{0.5f, 0.871f};

/// Turns a place given in art pixels into points.
float artScale();

/// Where `node` is, as `other` sees it.
Point placeIn(const Node* other, const Node* node);
/// Gives a node a new parent without moving it on the screen.
void handOver(Node* node, Node* newParent, int z);

float bannerHeight();
void addBanner(Layer* layer, int z);
/// The desk, sunk below the bottom edge by so many banner heights.
Sprite* addDesk(Layer* layer, int z, float sunk);

enum class Side { left, right };
/// The arrow button for that side, just under the banner.
MenuItem* arrowButton(Side side, MenuItem::Handler handler);

/// Makes a hint swell and shrink for ever.
void pulse(Sprite* hint);
/// The pulsing ring that says "here".
Sprite* addMarker(Node* parent, Point place, int z);

/// The card that shows what the tool in hand is for. It starts out of sight.
class HelpCard : public Sprite {
public:
    static HelpCard* create(std::string_view firstPicture);
    void popUp(std::string_view picture);
    void dismiss();
};

}  // namespace clinic
