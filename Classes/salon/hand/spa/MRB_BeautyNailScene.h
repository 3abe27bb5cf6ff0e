// The close-up of one finger of level 1, where the child clips its nail and pulls off its hangnail. The hand
// spa opens it, and gets the very same finger back.
#pragma once

#include "Classes/salon/care/ClippingCloseUp.h"
#include "Classes/salon/hand/spa/HandSpaLayout.h"

class MRB_BeautyNailScene : public ClippingCloseUp {
public:
    /// For the finger `GameSharedService::selectedNailIndex`. Null if the hand spa has parked no fingers.
    static Scene* scene();
    static MRB_BeautyNailScene* create() { return build<MRB_BeautyNailScene>(); }
    bool init();

    void didMoveSprite(KWTouchableSprite* tool) override;
    void didEndMovingSprite(KWTouchableSprite* tool) override;

private:
    struct Hangnail {
        Node* piece = nullptr;  ///< null if the finger has none on this side
        Node* underlay = nullptr;
        bool pulled = false;
    };

    Sprite* addBackdrop(std::string_view picture, float top);
    Hangnail findHangnail(const HangnailKind& kind) const;

    void armClipperOnNail();
    void releaseClipper();
    void updatePicture();
    void finishClipping();
    void removeLongNail();

    void pullWithinReach(Hangnail& hangnail, void (MRB_BeautyNailScene::*whenPulled)());
    void removeZaMaoZuo() { removeHangnail(leftHangnail); }
    void removeZaMaoYuo() { removeHangnail(rightHangnail); }
    void removeHangnail(Hangnail& hangnail);

    void OnNextMenuClick();

    MenuItem* nextItem = nullptr;

    KWTouchableSprite* clipper = nullptr;
    Sprite* clipPicture = nullptr;  ///< nail and clipper in one, shown in place of both during the clipping
    bool armed = false;             ///< the clipper has touched the nail, so letting go anywhere will clip
    bool canClip = true;
    std::size_t tick = 0;

    KWTouchableSprite* tweezers = nullptr;
    Hangnail leftHangnail;
    Hangnail rightHangnail;
};
