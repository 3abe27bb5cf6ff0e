// The close-up of one claw of level 5, which the child clips by letting the clipper go over it. The pet spa
// opens it, and gets the very same toe back.
#pragma once

#include "Classes/salon/care/ClippingCloseUp.h"
#include "Classes/salon/pet/PawToes.h"

class MRB_BeautyAniNailScene : public ClippingCloseUp {
public:
    /// For the toe `GameSharedService::selectedNailIndex`. Null if the pet spa has parked no toes.
    static Scene* scene();
    static MRB_BeautyAniNailScene* create() { return build<MRB_BeautyAniNailScene>(); }
    bool init();

    void didMoveSprite(KWTouchableSprite* tool) override;
    void didEndMovingSprite(KWTouchableSprite* tool) override;

private:
    void initToe();
    void initClipper();
    void setClipperOpacity(int opacity);
    void setPreviewOpacity(int opacity);
    void sendClipperHome();

    void cut();
    void throwCutPiece();
    void updatePicture();

    void OnNextMenuClick();

    PawToe toeKind{};
    Sprite* cutPiece = nullptr;  ///< the claw's tip, hidden until it is cut off

    KWTouchableSprite* clipperTool = nullptr;
    Sprite* clipperBlade = nullptr;  ///< the clipper's other half
    /// A second clipper around the claw: faint while letting go would cut, and solid for the snip.
    Sprite* previewClipper = nullptr;
    Sprite* previewBlade = nullptr;
};
