// The overview of an ornament level: all toes at once, with nail shapes, stickers and an anklet to choose. A
// tap on a toe opens its close-up. The foot and the paw derive from it; DecorationMenu.cpp holds the
// choosing.
#pragma once

#include <span>

#include "Classes/salon/ornament/ChoiceGrid.h"
#include "Classes/salon/ornament/Nail.h"
#include "Classes/salon/pet/ToePose.h"
#include "Classes/toolkit/sprites/KWTouchableSprite.h"
#include "Classes/toolkit/ui/QBBaseScene.h"

class OrnamentOverview : public QBBaseScene, public ChoiceGrid, public KWTouchableSpriteDelegate {
public:
    enum class Ornament { nailShape, sticker, ring, anklet };

    struct Category {
        Ornament ornament;
        const char* button;
        const char* pressedButton;
        int cellCount;
        const char* cellImageFormat;
        int cellTagBase;
    };

    struct Style {
        int level;
        const char* passedKey;
        const char* background;
        Point backgroundSide;
        Scene* (*closeUp)();
        std::span<const Category> categories;
        const char* referenceNail;  ///< measured to pose the toes
        float toeScale;
        int toeZ;
        const char* promptImage;
        const char* stickerFormat;
        int stickerZ;
        const char* ankletFormat;
        Point ankletCorner;  ///< its top left, in art pixels
        int ankletZ;
    };

    void enterStage() override;
    void touchesBegan(Touches touches) override;

    // A sticker follows the finger by itself and stays where it is let go.
    void didStartMovingSprite(KWTouchableSprite*) override {}
    void didMoveSprite(KWTouchableSprite*) override {}
    void didEndMovingSprite(KWTouchableSprite*) override {}

    MenuItem* itemInScrollViewAtIndex(QBScrollView* view, int index) override;

protected:
    explicit OrnamentOverview(const Style& style) : style(style) {}

    // --- The steps of a build, which each level puts in its own order. ---
    bool initLayers();
    /// One button for each category, tagged but not yet placed.
    std::vector<MenuItem*> addToolItems(Menu* menu);
    /// Takes the next toe back from the play state; on the first visit, makes it and parks it there.
    void addToe(const ToePose& pose, std::string imageFormat, Size paintSize);
    void showAnklet();
    MenuItem* addNextButton(Node* layer);
    MenuItem* addUndoButton(Node* layer, const char* normal, const char* pressed);
    /// Takes back the stickers, and shows Undo if there is anything to undo.
    void restoreDecorations();
    void addPrompts();
    /// Its distance from the left edge, in its own widths.
    void addGiftButton(float inset);
    Scene* sceneWith(Layer* backdropLayer);

    // --- Where a level has more to do. ---
    virtual Sprite* cellIcon(const Category& category, int index);
    virtual void selectToolMenuItemMenuCallFunc(MenuItem* button);
    virtual void pick(Ornament ornament, int number);
    virtual void changeNailShape(int shape);
    virtual void clickUndoButton();
    virtual void OnNextMenuClick();

    Ref<Layer> leftTopLayer, bodyLayer, rightBottomLayer, popupLayer;

private:
    struct Toe {
        Ref<ToeSprite> sprite;
        std::string imageFormat;
        Point promptPlace;
    };

    void openCloseUp(int toeNumber);
    void showPrompt();
    void changePrompt();
    void removeRelatedDelegate();
    /// Wipes every nail and gives it this shape.
    void resetNail(int shape);

    void selectCellInScrollItemMenuCallFunc(MenuItem* cell);
    void addSticker(int number);
    void showPopView();
    void optionMenuClick(MenuItem* answer);
    void closeMenu();
    void popUpAppear();
    void particleEffect();

    const Style& style;
    std::vector<Toe> toes;
    std::vector<Sprite*> toePrompts;
    Sprite* stickerContainer = nullptr;
    Sprite* ankletSprite = nullptr;
    MenuItem* nextItem = nullptr;
    MenuItem* undoItem = nullptr;
    Ref<Sprite> popupBoard;
    int pendingShape = 0;
};
