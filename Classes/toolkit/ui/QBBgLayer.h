// The background of a screen: one picture that covers the window. A picture drawn larger than 320 x 480
// keeps its middle 320 x 480 where the screen's main layer goes, and shows the rest on other shapes.
#pragma once

#include "Classes/Prelude.h"

class QBBgLayer : public Layer {
public:
    /// The side of the window that a background's middle 320 x 480 is held against, as fractions of the
    /// window: the side of the layer that the things drawn in it go with. Most screens build their play on
    /// a layer at the middle of the bottom edge, and their backgrounds stand on that floor.
    static constexpr Point kFloor{0.5f, 0};
    static constexpr Point kCeiling{0.5f, 1};
    static constexpr Point kRightFloor{1, 0};

    static QBBgLayer* layerWithFile(std::string_view imageFile, Point side) {
        return layerWithTexture(pictures().texture(imageFile), side);
    }
    static QBBgLayer* layerWithTexture(Texture* texture, Point side);
    bool initWithTexture(Texture* texture, Point side);

    void setBackground(std::string_view imageFile) { setBackground(pictures().texture(imageFile)); }
    void setBackground(Texture* texture);
    Texture* getBackgroundTexture() const { return backgroundSprite ? backgroundSprite->texture() : nullptr; }

    /// Scales `picture` as the layers of `design` are scaled, or more where it would not cover the
    /// window, and holds it against `side`.
    static void cover(Sprite* picture, Size design, Point side);
    /// Where in `picture` the part of `design` size begins that the picture holds against `side`.
    static Point middleOf(const Sprite* picture, Size design, Point side);

protected:
    Ref<Sprite> backgroundSprite;
};
