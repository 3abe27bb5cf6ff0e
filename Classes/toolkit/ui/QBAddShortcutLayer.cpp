#include "Classes/toolkit/ui/QBAddShortcutLayer.h"

#include "Classes/frame/RXAD.h"
#include "Classes/frame/RXSpread.h"
#include "Classes/frame/SalonApplication.h"
#include "Classes/toolkit/ui/Layout.h"
#include "Classes/toolkit/ui/QBPopLayer.h"

Scene* QBAddShortcutLayer::scene() {
    Scene* scene = Scene::create();
    scene->add(create());
    return scene;
}

bool QBAddShortcutLayer::init() {
    add(ColorLayer::create(kBlack, 0))->run(fadeTo(0.2f, 150));
    auto* blocker = add(QBUI::QBPopLayer::create());
    blocker->setIsSelfDismiss(false);
    QBUtilities::scaleLayerToMiddleTop(blocker);

    Sprite* panel = addSprite(this, "shortcut/ui_tkt.png", windowSize().center());
    panel->setScale(0);
    panel->run(scaleTo(0.2f, 1));
    addButton(panel, "shortcut/ui_gb.png", "shortcut/ui_gb_2.png",
              {this, &QBAddShortcutLayer::menuCloseCallback})
        ->setPosition(panel->size().center() + Point{236, 268} * sizeScale);
    addButton(panel, "shortcut/ui_btn_1.png", "shortcut/ui_btn_2.png",
              {this, &QBAddShortcutLayer::menuDoneCallback})
        ->setPosition(panel->size().center() + Point{0, -165} * sizeScale);
    return true;
}

void QBAddShortcutLayer::menuDoneCallback() {
    RXAD::logFlurryEvent("ClickvextuOK");
    RXSpread::addToScreen();
    removeFromParent();
}
