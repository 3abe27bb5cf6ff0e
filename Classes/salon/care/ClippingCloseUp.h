// What the fingernail and the claw close-ups share: they borrow one nail from their spa, show it large with a
// clipper, and hand it back.
#pragma once

#include "Classes/toolkit/sprites/KWTouchableSprite.h"
#include "Classes/toolkit/sprites/ToeSprite.h"
#include "Classes/toolkit/ui/Layout.h"
#include "Classes/toolkit/ui/QBBaseScene.h"

class ClippingCloseUp : public QBBaseScene, public KWTouchableSpriteDelegate {
public:
    void enterStage() override;
    void didStartMovingSprite(KWTouchableSprite*) override {}

protected:
    /// Makes the layers and takes the chosen nail from the play state. False if no nail is parked there.
    bool initCloseUp();
    /// A scene of the background, this close-up and its layers.
    Scene* sceneOver(const char* background, Point side);

    /// Puts the nail on the main layer, upright and at full size.
    void showNail(Point position, int z);
    KWTouchableSprite* addTool(const char* picture, Point home, Point anchor, float scale);
    MenuItem* addLeaveButton(const char* normal, const char* pressed, MenuItem::Handler handler);
    /// At the left edge, at this fraction of the height.
    void addGiftButton(float height);

    /// Where a clipper cuts, and the nail's picture, both in the main layer.
    static Point bladePoint(const Node* clipper);
    Rect nailBox() const { return Rect::around(nail->position(), nail->size()); }

    bool isClipped() const;
    void markClipped();
    /// Plays the button's sound, puts the tools down and parks the nail for the spa to take back.
    void handNailBack();

    Ref<Layer> uiLayer;
    Ref<Layer> mainLayer;
    Ref<ToeSprite> nail;
    int nailSlot = 0;  ///< the nail's number minus one

private:
    Ref<Layer> spareLayer;
    std::vector<KWTouchableSprite*> tools;
};
