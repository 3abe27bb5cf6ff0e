/*
 * Gives a scene its promotion button and its shortcut item, and answers their taps. Both grow from
 * nothing once added and are returned without a position, which the caller has to set.
 */
#include "Classes/salon/flow/PromotingScene.h"

#include "Classes/frame/RXAD.h"
#include "Classes/frame/RXSpread.h"
#include "Classes/toolkit/ui/Layout.h"
#include "Classes/toolkit/ui/QBAddShortcutLayer.h"
#include "Classes/toolkit/ui/QBvextuSprite.h"

Button* PromotingScene::addPromotionButton(Node* layer, float delay) {
    Button* button = layer->add(Button::create(NineSlice::create("ui_start.png")), 1);
    button->setBackground(Control::State::highlighted, NineSlice::create("ui_start1.png"));
    button->setZoomsWhenPressed(false);
    button->on(Control::Event::touchUpInside, {this, &PromotingScene::openvextuClick});
    button->add(QBvextuSprite::create(0, 0.4f * button->width(), 1.4f))->setPosition(button->size().center());
    button->setScale(0);
    button->run(
        sequence(wait(delay), scaleTo(0.2f, 1.0f), scaleTo(0.2f, kPromotionRestingScale), wait(0.5f)));
    return button;
}

MenuItem* PromotingScene::addShortcutItem(Node* layer) {
    MenuItem* item =
        addButton(layer, kShortcutImage, kShortcutImage, {this, &PromotingScene::openAddShortcutDiglog});
    item->setScale(0);
    item->run(sequence(wait(0.5f), scaleTo(0.2f, 1.1f), scaleTo(0.2f, 1.0f)));
    // Growing ends after 0.5 + 0.2 + 0.2 = 0.9 seconds, and the first throb waits for 2, so the
    // two do not overlap.
    item->run(forever(sequence(wait(2.0f), throb())));
    return item;
}

void PromotingScene::openvextuClick() {
    RXSpread::openvextuUrl();
}

void PromotingScene::openAddShortcutDiglog() {
    RXAD::logFlurryEvent("DisplayvextuInterstitial");
    // Added to the scene and not to this layer, so the layer's own scaling does not touch it.
    stage().runningScene()->add(QBAddShortcutLayer::create(), 100);
    // Having seen the offer, the player is left alone for another five launches.
    settings().setInt(kLaunchCountKey, 0);
    // Written out at once, so the new count holds even if the game is closed while the offer is
    // open.
    settings().flush();
}
