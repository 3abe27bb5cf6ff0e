/*
 * Fits the salon's background and pop layers to the mini-games' field. The factories that run a
 * base initialiser return null when it fails.
 */
#include "Classes/minigames/shell/MiniGameLayers.h"

MiniGameBgLayer* MiniGameBgLayer::layerWithTexture(Texture* texture, Point side) {
    auto* layer = make<MiniGameBgLayer>();
    if (!layer->initWithTexture(texture, side)) return nullptr;
    // Takes the factor of dynamicValue out of the scale: where dynamicValue(1) is 2, a scale of 1
    // becomes 0.5.
    layer->backgroundSprite->setScale(layer->backgroundSprite->scale() / dynamicValue(1));
    return layer;
}

namespace MINIGAMEUI {

MiniGamePopLayer* MiniGamePopLayer::create(std::initializer_list<Node*> children) {
    auto* layer = make<MiniGamePopLayer>();
    const auto [width, height] = kMiniGameSizeDevice;
    // The touch frame starts just above the field, and the other one is empty and lies off its
    // lower left.
    layer->setTouchFrame({0, height, width, height});
    layer->setUnTouchFrame({-width, -height, 0, 0});
    return layer->initWithChildren(children) ? layer : nullptr;
}

MiniGamePopLayer* MiniGamePopLayer::create(const QBUI::PopDialog& dialog) {
    MiniGamePopLayer* layer = create();
    layer->dressAs(dialog);
    return layer;
}

bool MiniGamePopLayer::touchBegan(const Touch& touch) {
    const bool taken = QBPopLayer::touchBegan(touch);
    // Stays true from the first touch that the base layer takes; one it declines doesn't count.
    touched = touched || taken;
    return taken;
}

}  // namespace MINIGAMEUI
