/*
 * Gives layers the stage's window size when they are constructed, so a window size set later does
 * not reach layers that already exist.
 */
#include "engine/scene/Layer.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Stage.h"

namespace engine {

Layer::Layer() {
    Node::setSize(windowSize());
    setAnchor({0.5f, 0.5f});
    setPlacedByCorner(true);
}

ColorLayer* ColorLayer::create(Color color, int opacity) {
    return create(color, opacity, windowSize());
}

ColorLayer* ColorLayer::create(Color color, int opacity, Size size) {
    auto* layer = make<ColorLayer>();
    layer->setColor(color);
    layer->setOpacity(opacity);
    // Replaces the window size that the base constructor has already set.
    layer->setSize(size);
    return layer;
}

ColorLayer::ColorLayer() {
    Node::setColor(kBlack);
    Node::setOpacity(0);
}

void ColorLayer::draw(Renderer& renderer, const Transform& toTarget) {
    renderer.draw({.area = contentRect(), .tint = premultiplied(color(), opacity())}, toTarget);
}

}  // namespace engine
