// The hand doctor's tray of two pages: where each tool lies, the hints that go with the tools, and their
// locks.
#include "Classes/salon/hand/doctor/MRB_HandOperateScene.h"

using namespace clinic;

namespace {

constexpr float kToolScale = 0.8f;

// A tool lies to the right of the one before it. Its distance is in shares of their two unscaled widths, and
// its height in shares of the tray's and its own.
struct TraySlot {
    const char* picture;
    Point anchor;
    float ofPreviousWidth, ofOwnWidth;
    float ofTrayHeight, ofOwnHeight;
};

constexpr TraySlot kTray[] = {
    // The palm's page.
    {"bingkuai.png", {0.5f, 1}, 0, 0.5f, 1, 0},
    {"diguan1.png", {0.5f, 0}, 0.5f, 0.4f, 1, -0.8f},
    {"chuangketie.png", {0.5f, 0.5f}, 0.5f, 0.5f, 0, 0.7f},
    {"cuozi.png", {0.5f, 1}, 0.5f, 0.5f, 1.2f, 0},
    {"niezi1.png", kTweezersAnchor, 1, 0.1f, 1.2f, 0},
    {"shigao.png", {0, 0}, 0, 0.65f, 1.3f, -1},
    // The back's page.
    {"jiguang1.png", {0.5f, 1}, 0, 0.7f, 1.3f, 0},
    {"pengyaohu1.png", {0.125f, 0.94f}, 0.5f, 0, 1, 0},
    {"shabu.png", {0.5f, 0.98f}, 1, 0.3f, 0.9f, 0},
    {"diaopin2.png", {0.37f, 0.99f}, 0.7f, 0, 1.4f, 0},
    {"yaomian.png", {0.5f, 0.99f}, 0.9f, 0, 1.1f, 0},
};

// Hidden until its moment has come.
void flicker(Sprite* hint, int brightest) {
    hint->setOpacity(100);
    hint->setVisible(false);
    hint->run(forever(sequence(fadeTo(0.3f, brightest), fadeTo(0.3f, 0))));
}

// The treatment that needs a tap places and shows it.
Sprite* addTapArrow(Node* parent, Point place) {
    Sprite* arrow = addSprite(parent, "jiantou.png", place, 0, {0.5f, 1});
    arrow->setOpacity(200);
    arrow->setRotation(-45);
    arrow->setVisible(false);
    pulse(arrow);
    return arrow;
}

}  // namespace

void MRB_HandOperateScene::initToolBar() {
    toolLayer = deskLayer->add(Layer::create(), 2);
    toolLayer->setAnchor({0, 0});
    toolLayer->setSize({3 * kDesignSize.width, 1.3f * kDesignSize.height});
    toolLayer->setPosition(trayPlace());

    // A wide window shows more than a page of the shrunk layer. Each tray, centred on its page, then reaches
    // as far past the near edge of the window as past the far one.
    const Size tray = pictureSize("panzi.png");
    const float shown = windowSize().width / deskLayer->scaleX();
    for (const int side : {kPalmPage, kBackPage}) {
        trays[side] = addSprite(toolLayer, "panzi.png", {(side + 0.5f) * kDesignSize.width, tray.height / 2});
        trays[side]->setScaleX((2 * shown - kDesignSize.width) / tray.width);
    }
    layOutTools(tray);
    addXrayMachine();
    for (KWTouchableSprite* tool : tools) {
        tool->setTag(kFirstToolTag + static_cast<int>(toolHomes.size()));
        tool->setDelegate(this);
        toolHomes.push_back(tool->position());
    }
    addToolHints(tray.height);
    unlockTools();
    showPages(false);
}

Point MRB_HandOperateScene::trayPlace() const {
    return {page == kBackPage ? -kDesignSize.width : 0, -0.3f * bannerHeight()};
}

void MRB_HandOperateScene::layOutTools(Size tray) {
    const float margin = QBUtilities::isIpadShow() ? 0.1f * tray.width : 0;
    float x = 0;
    float previousWidth = 0;
    for (const TraySlot& slot : kTray) {
        if (tools.size() == kLaser) x = kDesignSize.width;
        auto* tool = toolLayer->add(KWTouchableSprite::spriteWithFileName(slot.picture), 1);
        x += slot.ofPreviousWidth * previousWidth + slot.ofOwnWidth * tool->width();
        previousWidth = tool->width();
        tool->setAnchor(slot.anchor);
        tool->setPosition({margin + x, slot.ofTrayHeight * tray.height + slot.ofOwnHeight * tool->height()});
        tool->setScale(kToolScale);
        tools.push_back(tool);
    }
}

void MRB_HandOperateScene::addToolHints(float trayHeight) {
    Sprite* pen = tools[kLaser];
    laserGlow = addSprite(pen, "jiguang2.png", pen->size().center());
    laserGlow->setVisible(false);
    laserBeam = addSprite(pen, "jiguang3.png", pen->size().at(0.49f, 0.95f), -1, {0.5f, 1});
    laserBeam->setY(laserBeam->y() + laserBeam->height());
    laserBeam->setOpacity(0);

    const Sprite* bottle = tools[kSpray];
    sprayTip = addSprite(toolLayer, "tip_penwu.png",
                         {bottle->x() + 0.3f * bottle->width(), 1.1f * trayHeight}, 0, {0.5f, 0});
    if (QBUtilities::isIpadShow()) sprayTip->setX(sprayTip->x() + sprayTip->width() / 2);
    flicker(sprayTip, 255);
    const Point besideBite = hand.biteSprite->position() + hand.biteSprite->size().at(0.5f, 0);
    sprayHint = addSprite(hand.backSprite, "pengyaohu1.png", besideBite, 4, {0, 1});
    sprayHint->setScale(kToolScale);
    flicker(sprayHint, 150);

    ivBag = addSprite(boyLayer, "diaopin1.png", kDesignSize.at(0, 1), 0, {0.5f, 1});
    ivBag->setX(-ivBag->width());

    dropperArrow = addTapArrow(deskLayer, kDesignSize.at(0.18f, 0.28f));
    gauzeArrow = addTapArrow(deskLayer, kDesignSize.at(0.82f, 0.28f));
}

void MRB_HandOperateScene::lockTools(const KWTouchableSprite* except) {
    for (KWTouchableSprite* tool : tools) {
        if (tool != except) tool->setTouchEnabled(false);
    }
}

// A wide window shows the edge of the page that is away, whose tools would work on the hidden side of the
// hand: it is shown only while it slides.
void MRB_HandOperateScene::showPages(bool both) {
    for (const int side : {kPalmPage, kBackPage}) trays[side]->setVisible(both || side == page);
    for (KWTouchableSprite* tool : tools) {
        const Tool kind = kindOf(tool);
        if (kind != kXray) tool->setVisible(both || page == (kind < kLaser ? kPalmPage : kBackPage));
    }
}

void MRB_HandOperateScene::unlockTools() {
    for (KWTouchableSprite* tool : tools) {
        const Tool kind = kindOf(tool);
        tool->setTouchEnabled(kind == kXray || page == (kind < kLaser ? kPalmPage : kBackPage));
    }
}
