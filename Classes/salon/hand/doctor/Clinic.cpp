// Banner, desk, arrow buttons, markers and help cards of levels 3 and 4.
#include "Classes/salon/hand/doctor/Clinic.h"

namespace clinic {
namespace {

constexpr float kButtonsBelowBanner = 40 * sizeScale;
constexpr float kHiddenCardScale = 0.3f;

// A wide screen shows more than the design's width, and neither desk nor banner may stop short there.
Sprite* addAcrossWindow(Layer* layer, std::string_view file, float y, int z, Point anchor) {
    // The strip begins at the window's left edge, which has a negative x in the layer when more
    // than the design's width shows.
    Sprite* strip = addSprite(layer, file, {layer->fromWindow({0, 0}).x, y}, z, anchor);
    spanWindow(strip, layer->scale());
    return strip;
}

}  // namespace

// At 0.5, a place such as {476, 320} in the art becomes {238, 160} in points.
float artScale() {
    return QBUtilities::shouldShowHighRetinaImages() ? 1.0f : 0.5f;
}

// A node's position counts from its parent, so the parent does the converting; the node must have
// one.
Point placeIn(const Node* other, const Node* node) {
    return node->parent()->toNode(other, node->position());
}

// The new position is worked out before the move, while the old parent is still there to convert
// from. Scale and rotation are not converted.
void handOver(Node* node, Node* newParent, int z) {
    node->setPosition(placeIn(newParent, node));
    newParent->add(node, z);
}

float bannerHeight() {
    return pictureSize("ui_ad.png").height;
}

void addBanner(Layer* layer, int z) {
    addAcrossWindow(layer, "ui_ad.png", kDesignSize.height, z, {0, 1});
}

// With `sunk` at 0.5, the desk's lower edge lies half a banner's height below the layer's zero.
Sprite* addDesk(Layer* layer, int z, float sunk) {
    return addAcrossWindow(layer, "zhuozi.png", -sunk * bannerHeight(), z, {0, 0});
}

MenuItem* arrowButton(Side side, MenuItem::Handler handler) {
    const bool left = side == Side::left;
    MenuItem* button = MenuItem::create(left ? "ui_left_1.png" : "ui_right_1.png",
                                        left ? "ui_left_2.png" : "ui_right_2.png", std::move(handler));
    // The position is that of the button's middle, so half its size keeps it inside the edge: 40
    // points wide, it stands at x 20 on the left and 300 on the right of a 320 design.
    const Point half = button->size().center();
    button->setPosition({left ? half.x : kDesignSize.width - half.x,
                         kDesignSize.height - bannerHeight() - half.y - kButtonsBelowBanner});
    return button;
}

void pulse(Sprite* hint) {
    // Starts at the small end of the cycle, so the first swell looks like those that follow every
    // 0.6 s.
    hint->setScale(0.5f);
    hint->run(forever(sequence(together(scaleTo(0.3f, 1.0f), fadeIn(0.3f)),
                               together(scaleTo(0.3f, 0.5f), fadeTo(0.3f, 100)))));
}

Sprite* addMarker(Node* parent, Point place, int z) {
    Sprite* marker = addSprite(parent, "tip.png", place, z);
    // `pulse` sets the starting scale but not the opacity, so the fade's low value is given here.
    marker->setOpacity(100);
    pulse(marker);
    return marker;
}

HelpCard* HelpCard::create(std::string_view firstPicture) {
    auto* card = make<HelpCard>();
    card->showFile(firstPicture);
    card->setScale(kHiddenCardScale);
    card->setOpacity(0);
    return card;
}

void HelpCard::popUp(std::string_view picture) {
    // A `dismiss` still running would fade the new card out again, so it is stopped first. The
    // card then grows a little too large, to 1.15, and settles at 1.
    stopActions();
    setTexture(picture);
    setScale(kHiddenCardScale);
    setOpacity(0);
    run(sequence(together(fadeIn(0.2f), scaleTo(0.2f, 1.15f)), scaleTo(0.2f, 1.0f)));
}

// From the present opacity: some treatments dismiss the card twice, and it must not flash up again.
void HelpCard::dismiss() {
    stopActions();
    run(fadeTo(0.1f, 0));
}

}  // namespace clinic
