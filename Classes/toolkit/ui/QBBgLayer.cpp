#include "Classes/toolkit/ui/QBBgLayer.h"

#include "Classes/toolkit/ui/QBUtilities.h"

QBBgLayer* QBBgLayer::layerWithTexture(Texture* texture) {
    auto* layer = make<QBBgLayer>();
    return layer->initWithTexture(texture) ? layer : nullptr;
}

bool QBBgLayer::initWithTexture(Texture* texture) {
    backgroundSprite = add(Sprite::create(texture));
    backgroundSprite->setPosition(windowSize().center());
    backgroundSprite->setScale(QBUtilities::calculateFillScaleTimes(kDesignSize));
    return true;
}

void QBBgLayer::setBackground(Texture* texture) {
    if (backgroundSprite) backgroundSprite->setTexture(texture);
}
