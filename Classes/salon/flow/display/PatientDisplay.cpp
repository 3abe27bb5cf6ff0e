#include "Classes/salon/flow/display/PatientDisplay.h"

#include "Classes/frame/RXAD.h"
#include "Classes/frame/RXSpread.h"
#include "Classes/toolkit/ui/Layout.h"

bool PatientDisplay::init() {
    if (!QBBaseScene::init()) return false;
    RXAD::showAD(false);
    RXSpread::loadChartBoost();

    furnish("ui_bgt_4.jpg", {.fitContent = QBUtilities::scaleLayerToMiddleBottom,
                             .fitSharing = QBUtilities::scaleLayerToRightTop,
                             .save = {"ui_button_xc.png", "ui_button_xca.png"},
                             .mail = {"ui_button_yj.png", "ui_button_yja.png"},
                             .replay = {"ui_rep.png", "ui_rep_1.png"},
                             .doneZ = 10,
                             .starZ = 2});
    saveItem->setPosition(kDesignSize.at(1, 1) - mailItem->size().at(0.5f, 0.52f));
    mailItem->setPosition(
        {saveItem->x() - mailItem->width(), kDesignSize.height - 0.52f * saveItem->height()});
    placePromotion(kDesignSize.height - saveItem->height() - pictureSize("ui_start.png").height / 2);
    return true;
}

void PatientDisplay::enterStage() {
    RXAD::showAD(false);
    ResultDisplay::enterStage();
}
