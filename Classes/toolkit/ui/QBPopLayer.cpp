/*
 * Builds a layer that claims touches, either from given children or from a `PopDialog` that
 * dresses it with a background, a title bar, buttons and an icon. A touch, a title button or
 * `closeView` ends in `removeFromParent`, which also takes the background away. The title bar
 * comes first when dressing, since the buttons and the icon are its children.
 */
#include "Classes/toolkit/ui/QBPopLayer.h"

#include "Classes/toolkit/ui/QBUtilities.h"

namespace QBUI {

QBPopLayer* QBPopLayer::create(std::initializer_list<Node*> children) {
    auto* layer = make<QBPopLayer>();
    return layer->initWithChildren(children) ? layer : nullptr;
}

QBPopLayer* QBPopLayer::create(const PopDialog& dialog) {
    QBPopLayer* layer = create();
    layer->dressAs(dialog);
    return layer;
}

bool QBPopLayer::initWithChildren(std::initializer_list<Node*> children) {
    takeTouches(Menu::kTouchPriority, Swallow::yes);
    for (Node* child : children) add(child);
    return true;
}

void QBPopLayer::dressAs(const PopDialog& dialog) {
    if (!dialog.background.empty()) {
        backgroundSprite = (dialog.scene ? dialog.scene : this)->add(Sprite::create(dialog.background));
        // In the scene the background is placed and scaled for the window; in this layer it uses
        // design coordinates and needs no scale of its own.
        backgroundSprite->setPosition(dialog.scene ? windowSize().center() : kDesignSize.center());
        if (dialog.scene) backgroundSprite->setScale(QBUtilities::calculateFillScaleTimes(kDesignSize));
    }
    // Without a title there is no bar to hold buttons or an icon, so those fields are ignored.
    if (dialog.title.empty()) return;
    setTitleBackground(dialog.title);
    if (!dialog.leftNormal.empty()) addTitleButton(dialog.leftNormal, dialog.leftPressed, true);
    if (!dialog.rightNormal.empty()) addTitleButton(dialog.rightNormal, dialog.rightPressed, false);
    if (!dialog.icon.empty()) setIcon(dialog.icon);
}

void QBPopLayer::addTitleButton(std::string_view normal, std::string_view pressed, bool onTheLeft) {
    MenuItem* item =
        MenuItem::create(normal, pressed.empty() ? normal : pressed, {this, &QBPopLayer::goBackCallBack});
    const float x = onTheLeft ? item->width() / 2 : kDesignSize.width - item->width() / 2;
    titleBackgroundSprite->add(Menu::create({item}))->setPosition({x, titleBackgroundSprite->height() / 2});
    // Once there is a button to close the dialog, a touch elsewhere no longer does.
    isSelfDismiss = false;
}

Sprite* QBPopLayer::setTitleBackground(std::string_view imageFile) {
    // The old bar goes together with the buttons and icon on it.
    removeChild(titleBackgroundSprite);
    titleBackgroundSprite = add(Sprite::create(imageFile));
    titleBackgroundSprite->setAnchor({0, 1});
    titleBackgroundSprite->setPosition(kDesignSize.at(0, 1));
    return titleBackgroundSprite;
}

void QBPopLayer::setIcon(std::string_view imageFile) {
    if (!titleBackgroundSprite) return;
    titleBackgroundSprite->removeChild(iconSprite);
    iconSprite = titleBackgroundSprite->add(Sprite::create(imageFile));
    iconSprite->setPosition(titleBackgroundSprite->size().center());
}

void QBPopLayer::removeFromParent() {
    // The background may hang in the scene rather than here, so removing the layer alone could
    // leave it behind.
    ColorLayer::removeFromParent();
    if (backgroundSprite) backgroundSprite->removeFromParent();
}

// On a wide screen the layer is shrunk to fit, but it blocks the whole window, so it dims all of it.
void QBPopLayer::draw(Renderer& renderer, const Transform& toTarget) {
    // The inverse cancels the layer's own scale and position: a layer shrunk to 0.8 is drawn at
    // 0.8 / 0.8 = 1.
    ColorLayer::draw(renderer, toTarget * inverted(transformToWindow()));
}

bool QBPopLayer::touchBegan(const Touch&) {
    // Out of sight the layer declines the touch; otherwise it claims it, even the one that closes
    // it.
    if (!isInSight()) return false;
    if (isSelfDismiss) removeFromParent();
    return true;
}

void QBPopLayer::enterStage() {
    ColorLayer::enterStage();
    onEnterSelector(this);
}

void QBPopLayer::leaveStage() {
    ColorLayer::leaveStage();
    onExitSelector(this);
}

}  // namespace QBUI
