// The gems and cartoons on a nail, and the panel that zooms, turns and deletes the one touched last. A
// sticker stays a sprite on the toe, so it travels to the overview and can be moved again on the next visit.
#pragma once

#include "Classes/toolkit/sprites/KWTouchableSprite.h"
#include "Classes/toolkit/sprites/ToeSprite.h"

class StickerEditor : public Object {
public:
    static constexpr float kStickerScale = 0.4f;

    StickerEditor(ToeSprite* toe, Node* panelLayer, KWTouchableSpriteDelegate* delegate)
        : toe(toe), panelLayer(panelLayer), delegate(delegate), mirrored(toe->scaleX() < 0) {}

    /// In the middle of the nail, and the right way round even on a mirrored claw. Null without a picture.
    KWTouchableSprite* addSticker(std::string_view image, float scale);
    /// Brings in the panel for this sticker.
    void select(KWTouchableSprite* sticker);
    void sendPanelAway();
    void removeAll();

private:
    void showScaleTools();
    /// Sends it away with its buttons disabled until it is gone.
    void closePanel();
    void resetButtonsEnble() { enableButtons(true); }
    void enableButtons(bool enabled);

    void zoomIn();
    void zoomOut();
    void rotationL() { turn(-10); }
    void rotationR() { turn(10); }
    void turn(float degreesOnScreen);
    void deletion();

    Ref<ToeSprite> toe;
    Ref<Node> panelLayer;
    KWTouchableSpriteDelegate* delegate;
    bool mirrored;

    Ref<KWTouchableSprite> currentSticker;
    Sprite* editPanel = nullptr;
    Sprite* stickerPreview = nullptr;
    std::vector<MenuItem*> buttons;
};
