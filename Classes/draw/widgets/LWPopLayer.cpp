/*
 * The base layer handles the dark mask, the content node and the removal, and the drop-down layer
 * adds the content's movement on top of it. Both run for the same kSeconds, so mask and content
 * finish together when hiding.
 */
#include "Classes/draw/widgets/LWPopLayer.h"

namespace PalvokDraw {
namespace {

constexpr int kDimmed = 90;

}  // namespace

bool LWPopLayer::initWithWidthAndHeight(float width, float height) {
    takeTouches(Menu::kTouchPriority, Swallow::yes);
    setSize({width, height});
    // The mask starts fully transparent and lies behind the content.
    maskLayer = add(ColorLayer::create(kBlack, 0, size()), -999);
    return true;
}

void LWPopLayer::setSubNode(Node* node) {
    if (node == subNode) return;
    removeChild(subNode);
    // restingPlace reads subNode, so the new node must be stored before it is positioned. Null
    // just leaves the layer empty.
    subNode = add(node);
    if (!node) return;
    node->setAnchor({0.5f, 0.5f});
    node->setPosition(restingPlace());
}

void LWPopLayer::dimTo(int opacity, bool animated) {
    // This also stops a removal still waiting on the mask, so showing the layer again during an
    // animated hide keeps it.
    maskLayer->stopActions();
    animated ? maskLayer->run(fadeTo(kSeconds, opacity)) : maskLayer->setOpacity(opacity);
}

void LWPopLayer::show(bool animated) {
    dimTo(kDimmed, animated);
}

void LWPopLayer::hide(bool animated, bool remove) {
    dimTo(0, animated);
    if (!remove) return;
    // Started after dimTo, which would otherwise stop it. The wait is as long as the fade.
    animated ? maskLayer->run(sequence(wait(kSeconds), call(this, &LWPopLayer::hiddenAnimationDone)))
             : hiddenAnimationDone();
}

LWDropDownPopLayer* LWDropDownPopLayer::create(float width, float height) {
    auto* layer = make<LWDropDownPopLayer>();
    return layer->initWithWidthAndHeight(width, height) ? layer : nullptr;
}

void LWDropDownPopLayer::setSubNode(Node* node) {
    LWPopLayer::setSubNode(node);
    // Overrides the resting position, so the content waits at the layer's top edge until show
    // brings it down.
    if (node) node->setY(height());
}

void LWDropDownPopLayer::show(bool animated) {
    LWPopLayer::show(animated);
    Node* content = getSubNode();
    if (!content) return;
    const Point rest{content->x(), restingPlace().y};
    if (!animated) return content->setPosition(rest);

    // Each leg takes a third of kSeconds: 60 points too low and stretched to 1.1, then 40 too high
    // and squeezed to 0.9, then at rest in its true shape.
    const auto leg = [rest](float stretch, float overshoot) {
        return together(scaleTo(kSeconds / 3, 1, stretch), moveTo(kSeconds / 3, rest + Point{0, overshoot}));
    };
    content->setScaleY(0.8f);
    content->run(sequence(easeIn(1.5f, leg(1.1f, -60)), leg(0.9f, 40), easeOut(1.5f, leg(1, 0))));
}

void LWDropDownPopLayer::hide(bool animated, bool remove) {
    // Called before anything moves or is removed, so the owner still finds the layer in place.
    willHide(this);
    LWPopLayer::hide(animated, remove);
    Node* content = getSubNode();
    if (!content) return;
    const Point above{content->x(), height()};
    animated ? content->run(easeInOut(1.8f, moveTo(kSeconds, above))) : content->setPosition(above);
}

}  // namespace PalvokDraw
