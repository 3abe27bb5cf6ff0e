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
    // The boy's face fills the right of the picture under save and mail, and the hand reaches up to the
    // top, so the promotion button and the shortcut item stand in the band along the top, beside mail and
    // beside draw, where on any screen there is only the wall.
    const Size promotion = pictureSize("ui_start.png");
    const Size shortcut{kThrobScale * pictureSize(kShortcutImage).width,
                        kThrobScale * pictureSize(kShortcutImage).height};
    placePromotion({mailItem->x() - (mailItem->width() + promotion.width) / 2 - kBandGap,
                    kDesignSize.height - promotion.height / 2},
                   buttonLayer,
                   {drawItem->x() + (drawItem->width() + shortcut.width) / 2 + kBandGap,
                    kDesignSize.height - shortcut.height / 2});
    return true;
}

void PatientDisplay::enterStage() {
    RXAD::showAD(false);
    ResultDisplay::enterStage();
}
