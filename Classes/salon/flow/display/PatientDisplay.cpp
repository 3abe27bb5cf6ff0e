#include "Classes/salon/flow/display/PatientDisplay.h"

#include "Classes/frame/RXAD.h"
#include "Classes/frame/RXSpread.h"
#include "Classes/toolkit/ui/Layout.h"
#include "Classes/toolkit/ui/QBBgLayer.h"

namespace {

/// Between the buttons along the top.
constexpr float kBandGap = 4;

}  // namespace

bool PatientDisplay::init() {
    if (!QBBaseScene::init()) return false;
    RXAD::showAD(false);
    RXSpread::loadChartBoost();

    furnish("ui_bgt_4.jpg", QBBgLayer::kFloor,
            {.fitContent = QBUtilities::scaleLayerToMiddleBottom,
             .fitSharing = QBUtilities::scaleLayerToRightTop,
             .save = {"ui_button_xc.png", "ui_button_xca.png"},
             .mail = {"ui_button_yj.png", "ui_button_yja.png"},
             .replay = {"ui_rep.png", "ui_rep_1.png"},
             .doneZ = 10,
             .starZ = 2});
    saveItem->setPosition(kDesignSize.at(1, 1) - mailItem->size().at(0.5f, 0.52f));
    mailItem->setPosition(
        {saveItem->x() - mailItem->width(), kDesignSize.height - 0.52f * saveItem->height()});
    // The hand reaches up to the top, so the shortcut item stands in the band along the top, beside draw,
    // where on any screen there is only the wall. The promotion button goes just under save, at the size it
    // settles at: there it stands above the boy's hair and to the right of the fingers.
    const Point promotion = kPromotionRestingScale * pictureSize("ui_start.png").center();
    const Point shortcut = kThrobScale * pictureSize(kShortcutImage).center();
    placePromotion(
        {kDesignSize.width - promotion.x, saveItem->y() - saveItem->height() / 2 - promotion.y}, buttonLayer,
        {drawItem->x() + drawItem->width() / 2 + shortcut.x + kBandGap, kDesignSize.height - shortcut.y});
    return true;
}

void PatientDisplay::enterStage() {
    RXAD::showAD(false);
    ResultDisplay::enterStage();
}
