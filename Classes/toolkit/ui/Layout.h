// The small moves that every screen is put together with.
#pragma once

#include "Classes/toolkit/ui/QBUtilities.h"

/// A new 320 x 480 layer, fitted by one of `QBUtilities`' functions:
/// `fittedLayer(QBUtilities::scaleLayerToLeftTop)`.
inline Layer* fittedLayer(void (*fit)(Node*, Size)) {
    Layer* layer = Layer::create();
    fit(layer, kDesignSize);
    return layer;
}

inline Sprite* addSprite(Node* parent, std::string_view image, Point at, int z = 0,
                         Point anchor = {0.5f, 0.5f}) {
    Sprite* sprite = parent->add(Sprite::create(image), z);
    sprite->setAnchor(anchor);
    sprite->setPosition(at);
    return sprite;
}

/// A button alone in a menu at the parent's origin.
inline MenuItem* addButton(Node* parent, std::string_view normal, std::string_view pressed,
                           MenuItem::Handler handler, int z = 0) {
    MenuItem* item = MenuItem::create(normal, pressed, std::move(handler));
    parent->add(Menu::create({item}), z);
    return item;
}

inline constexpr Point kBottomLeft{0, 0};
inline constexpr Point kBottomRight{1, 0};
inline constexpr Point kTopLeft{0, 1};
inline constexpr Point kTopRight{1, 1};

/// Where the middle of a node must be for it to touch both edges of a corner.
inline Point inCorner(Point corner, const Node* node, Size area = kDesignSize) {
    return area.at(corner.x, corner.y) + node->size().at(0.5f - corner.x, 0.5f - corner.y);
}

/// How far a heartbeat swells a node, which needs that much room around it.
inline constexpr float kThrobScale = 1.2f;

/// One heartbeat, to catch the eye.
inline ActionPtr throb() {
    return sequence(scaleTo(0.1f, kThrobScale), scaleTo(0.1f, 1.0f), scaleTo(0.1f, 0.8f),
                    scaleTo(0.1f, 1.0f));
}

inline ActionPtr pulseForever() {
    return forever(sequence(throb(), wait(2.0f)));
}

/// Stretches a bar or a table to the window's width, although its layer was shrunk by `layerScale` to fit.
inline void spanWindow(Node* bar, float layerScale) {
    if (bar->width() > 0) bar->setScaleX(windowSize().width / (bar->width() * layerScale));
}
