// The screen that a level ends on: what the player made, under twinkling stars, to save, mail or
// doodle on. The three displays derive from it and hold only what differs.
#pragma once

#include "Classes/draw/DrawSceneDelegate.h"
#include "Classes/salon/flow/PromotingScene.h"

class ResultDisplay : public PromotingScene, public PalvokDraw::DrawSceneDelegate {
public:
    Node* backgroundNode(Layer* screen) override;
    Node* coverDoodleNode(Layer* screen) override;
    void didDoodleFinish(Node* background, Node* doodle) override;

protected:
    struct Pictures {
        const char* normal;
        const char* pressed;
    };
    struct Look {
        void (*fitContent)(Node*, Size);  ///< for the picture, the done button and the stars over the picture
        void (*fitSharing)(Node*, Size);  ///< for save, mail and the promotion button
        Pictures save, mail, replay;
        int doneZ, starZ;
    };

    /// Builds all that the displays share. The caller then places `saveItem` and `mailItem`, and
    /// calls `placePromotion`.
    void furnish(std::string_view backgroundImage, Point backgroundSide, const Look& look);
    /// The promotion button on the sharing layer, and the shortcut item on the given layer at `shortcutAt`,
    /// both in the 320 x 480 of their layers.
    void placePromotion(Point at, Node* shortcutLayer, Point shortcutAt);
    /// Takes the nodes into the picture, any of which may be null, and returns the finished scene.
    Scene* stageWith(Node* levelNode, RenderTexture* texture, Node* extraNode);
    /// Brings what moves in the picture to its end. Lending the picture to the doodle screen, or taking it
    /// back, gives its layers a new parent, and that ends their actions wherever they are.
    virtual void settlePicture() {}

    Ref<Layer> contentLayer;
    Ref<Layer> buttonLayer;   ///< at the left top
    Ref<Layer> sharingLayer;  ///< save, mail and the promotion button, at a top corner
    Ref<Node> pictureNode;
    Ref<Sprite> bannerSprite;
    Ref<MenuItem> saveItem;
    Ref<MenuItem> mailItem;
    Ref<MenuItem> drawItem;

private:
    void addSharingButtons(const Look& look);
    void addDoneButton();
    void addDrawButton();
    void showStarAnimation();
    void addStar();
    void removeStarCallFunc(Node* star);

    void clickDrawButton();
    void screenshotsClickCallBack();
    void emailClickCallBack();
    void doneMenuCallBack(MenuItem* sender);
    void replayClickCallBack();
    void addToScreen();
    static std::string getPicturePath();

    Ref<Layer> backgroundLayer;
    Ref<Layer> bannerLayer;
    Ref<Layer> doneLayer;
    Ref<Layer> starLayer;
    Ref<Node> overlayNode;
    Ref<Node> doodleNode;
    int doneZ = 0;
    int starZ = 0;
};
