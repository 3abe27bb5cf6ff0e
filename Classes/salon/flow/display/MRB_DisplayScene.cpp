#include "Classes/salon/flow/display/MRB_DisplayScene.h"

#include "Classes/frame/GameSharedService.h"
#include "Classes/frame/RXAD.h"
#include "Classes/frame/RXSpread.h"
#include "Classes/toolkit/ui/Layout.h"
#include "Classes/toolkit/ui/QBBgLayer.h"

namespace {

struct Backdrop {
    const char* picture;
    Point side;
};

/// Each level's room, held where it is in the level.
constexpr std::array kBackgrounds{
    Backdrop{"ui_bgt_2.jpg", QBBgLayer::kRightFloor}, Backdrop{"ui_bgt_3.jpg", QBBgLayer::kFloor},
    Backdrop{"bj_bj2.jpg", QBBgLayer::kFloor},        Backdrop{"ui_bg_4.jpg", QBBgLayer::kFloor},
    Backdrop{"ui_bgt_6.jpg", QBBgLayer::kCeiling},    Backdrop{"ui_bgt_9.jpg", QBBgLayer::kCeiling},
};

const Backdrop& backgroundFor(int level) {
    return level >= 1 && level <= std::ssize(kBackgrounds) ? kBackgrounds[level - 1] : kBackgrounds[0];
}

}  // namespace

Scene* MRB_DisplayScene::scene(Node* levelNode, RenderTexture* texture, Node* extraNode) {
    return create()->stageWith(levelNode, texture, extraNode);
}

bool MRB_DisplayScene::init() {
    if (!QBBaseScene::init()) return false;
    RXAD::showAD(false);
    RXAD::logFlurryEvent("MRB_DisplayScene");
    after(1.2, "advert", &MRB_DisplayScene::loadCB);

    const Backdrop& backdrop = backgroundFor(GameSharedService::getGameInstance()->lastPassedLevel);
    furnish(backdrop.picture, backdrop.side,
            {.fitContent = QBUtilities::scaleLayerToRightbottom,
             .fitSharing = QBUtilities::scaleLayerToRightTop,
             .save = {"ui_save_1.png", "ui_save_2.png"},
             .mail = {"ui_mail_1.png", "ui_mail_2.png"},
             .replay = {"ui_home_1.png", "ui_home_2.png"},
             .doneZ = 3,
             .starZ = 11});
    saveItem->setPosition(inCorner(kTopRight, saveItem));
    mailItem->setPosition(inCorner(kTopRight, mailItem) - saveItem->size().at(1, 0));
    // The promotion button and the shortcut item stand by the little finger, or by a claw. They keep to
    // the window's right edge, as the picture does, so that a wide screen does not slide them onto it, and
    // the shortcut item stands as far right as its heartbeat allows, clear of the finger's tip.
    const Point promotion{kDesignSize.width - pictureSize("ui_start.png").width / 2,
                          0.78f * kDesignSize.height};
    const float shortcutX = kDesignSize.width - kThrobScale / 2 * pictureSize(kShortcutImage).width;
    placePromotion(promotion, sharingLayer, {shortcutX, promotion.y - kShortcutOffset.y});
    return true;
}

void MRB_DisplayScene::loadCB() {
    RXSpread::loadChartBoost();
}
