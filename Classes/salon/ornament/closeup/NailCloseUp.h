// The close-up of an ornament level: one toe, borrowed from the overview and shown large, and seven rows of
// tools to decorate its nail with. The toenail and the claw derive from it; ToolPicker.cpp holds the grid.
#pragma once

#include "Classes/salon/ornament/ChoiceGrid.h"
#include "Classes/salon/ornament/closeup/NailCanvas.h"
#include "Classes/salon/ornament/closeup/StickerEditor.h"
#include "Classes/salon/ornament/closeup/ToolRows.h"
#include "Classes/toolkit/ui/QBBaseScene.h"

class NailCloseUp : public QBBaseScene, public ChoiceGrid, public KWTouchableSpriteDelegate {
public:
    void enterStage() override;
    void transitionFinished() override;
    void leaveStage() override;

    void didStartMovingSprite(KWTouchableSprite* sprite) override;
    void didMoveSprite(KWTouchableSprite* sprite) override;
    void didEndMovingSprite(KWTouchableSprite* sprite) override;

    /// Opens the picker, a second way to choose, for a node tagged 5000 to 5006. No button leads here.
    void selectToolMenuItemMenuCallFunc(Node* button);
    MenuItem* itemInScrollViewAtIndex(QBScrollView* view, int index) override;

protected:
    explicit NailCloseUp(const CloseUpStyle& style) : style(style) {}

    /// The selected toe's number minus one.
    static int selectedSlot();
    /// Builds all but the backdrop. `nailFormat` names the toe's family of pictures.
    bool initCloseUp(std::string_view nailFormat, bool mirroredToe);
    Scene* wholeScene();

    static constexpr int kBackdropZ = 1;
    Ref<Layer> nailLayer;

private:
    void addButtons();
    void showButtonVisible();
    void hideArrows();
    void selectUpStepCallback();
    void selectNextStepCallback();
    void changeStep(int step);
    void clickUndoButton();
    void OnBackClick();

    void markDecorated();
    void changeColorRenderTexture(int colorIndex);
    /// What every design button does first. Gives its number, or 0 if its row is not the one shown.
    int takeDesign(const MenuItem* button);
    void addSticker(const CloseUpStyle::Designs& designs, int number);
    void selectTieTuCallback(MenuItem* button);          ///< a pattern
    void selectKeAiAndFrenchCallback(MenuItem* button);  ///< a French pattern or a cartoon
    void selectZhuangShiCallback(MenuItem* button);      ///< a gem
    /// Mirrors a design for a mirrored claw, so that on screen it is the right way round.
    Sprite* facingForward(Sprite* design) const;

    Sprite* pickerIcon(int number) const;
    void selectCellInScrollItemMenuCallFunc(MenuItem* cell);
    void applyPick(int category, int number);

    const CloseUpStyle& style;
    Ref<Layer> leftTopLayer, arrowLayer, toolLayer;
    Ref<ToeSprite> toe;
    int slot = 0;
    bool mirrored = false;
    int currentStep = kWidePolish;
    int stickerCounter = 0;

    std::optional<NailCanvas> canvas;
    std::optional<ToolRows> tools;
    Ref<StickerEditor> stickers;
    MenuItem* leftArrow = nullptr;
    MenuItem* rightArrow = nullptr;
    MenuItem* undoItem = nullptr;
    MenuItem* doneItem = nullptr;
};
