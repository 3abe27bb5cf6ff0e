// The rings of level 2: the box that slides in with the chosen ring, and the five rings on the toes. A bare
// toe shows the chosen ring faintly until the ring is dragged out of the box and dropped on it.
#pragma once

#include "Classes/frame/GameSharedService.h"
#include "Classes/toolkit/sprites/KWTouchableSprite.h"

class RingBox : public Sprite, public KWTouchableSpriteDelegate {
public:
    /// It waits off the screen.
    static RingBox* create() { return make<RingBox>(); }
    RingBox();

    /// Shows the rings that were put on earlier in the run.
    void addToeRings(Node* bodyLayer);

    /// Slides in with ring 1 to 20. Ring 0 is the empty picture, and takes every ring off.
    void offer(int ring);
    void slideOut();
    void removePreviews();
    /// For Undo: bare toes, and the box gone.
    void putEverythingAway();

    void didStartMovingSprite(KWTouchableSprite*) override {}
    void didMoveSprite(KWTouchableSprite*) override;
    void didEndMovingSprite(KWTouchableSprite*) override;

private:
    void resetRing();
    void takeRingsOff();
    void showRing(std::size_t slot, std::string_view image, int opacity);
    /// The first toe whose slot holds the middle of the dragged ring.
    std::optional<std::size_t> hoveredSlot() const;

    void showHint();
    void updatePicture();
    void removeHint();

    KWTouchableSprite* dragRing = nullptr;
    Sprite* ringHint = nullptr;
    PerNail<Ref<Sprite>> toeRings;
    std::string chosenRingName;
};
