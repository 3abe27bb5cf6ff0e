/*
 * Stretches a picture to any size while its corners keep their proportions as long as there is
 * room. The picture is split into equal thirds both ways and drawn as nine quads.
 */
#include "engine/widgets/NineSlice.h"

#include <algorithm>
#include <array>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

/// The four edges of the three bands along one axis.
std::array<float, 4> cuts(float length, float pictureLength) {
    // A picture 30 wide drawn at 100 gives the cuts 0, 10, 90, 100. Drawn at 12, the caps shrink
    // to 6 each and the middle band is empty.
    const float cap = std::min(pictureLength / 3, length / 2);
    return {0, cap, length - cap, length};
}

}  // namespace

NineSlice* NineSlice::create(std::string_view file) {
    auto* slice = make<NineSlice>();
    slice->showFile(file);
    return slice;
}

NineSlice* NineSlice::createFromFrame(std::string_view frameName) {
    auto* slice = make<NineSlice>();
    slice->showFrame(frameName);
    return slice;
}

void NineSlice::draw(Renderer& renderer, const Transform& toTarget) {
    if (!texture() || size() == unscaledSize()) return Sprite::draw(renderer, toTarget);

    const Rect picture = textureRect();
    const auto x = cuts(width(), picture.width);
    const auto y = cuts(height(), picture.height);
    const Size third{picture.width / 3, picture.height / 3};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect area{x[column], y[row], x[column + 1] - x[column], y[row + 1] - y[row]};
            // Rows count upwards on the node but downwards in the picture, so row 0 takes the
            // lowest third.
            const Rect source{picture.x + column * third.width, picture.y + (2 - row) * third.height,
                              third.width, third.height};
            renderer.draw({texture(), area, source, premultiplied(color(), opacity()), blend()}, toTarget);
        }
    }
}

}  // namespace engine
