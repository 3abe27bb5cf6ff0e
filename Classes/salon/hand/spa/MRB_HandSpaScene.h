// Level 1. The child cares for a hand with five tools in turn: soap, shower, towel, cream and polish remover.
// Then she may tap any finger for its close-up, which comes back to a new scene with the same fingers.
//
// Each group of functions below has a file of its own in this folder.
#pragma once

#include <set>

#include "Classes/salon/care/ShowerSpray.h"
#include "Classes/salon/care/StepIcon.h"
#include "Classes/salon/hand/spa/HandSpaLayout.h"
#include "Classes/toolkit/sprites/KWTouchableSprite.h"
#include "Classes/toolkit/sprites/ToeSprite.h"
#include "Classes/toolkit/ui/Layout.h"
#include "Classes/toolkit/ui/QBBaseScene.h"

class MRB_HandSpaScene : public QBBaseScene, public KWTouchableSpriteDelegate {
public:
    /// Null if the level cannot be built.
    static Scene* scene();
    static MRB_HandSpaScene* create() { return build<MRB_HandSpaScene>(); }
    bool init();

    void enterStage() override;
    /// Chooses a finger, once the care is done.
    void touchesBegan(Touches touches) override;
    /// Rubs the cream in.
    void touchesMoved(Touches touches) override;

    void didStartMovingSprite(KWTouchableSprite* tool) override;
    void didMoveSprite(KWTouchableSprite* tool) override;
    void didEndMovingSprite(KWTouchableSprite* tool) override;

private:
    /// As `GameSharedService::handSpaPhase` holds it.
    enum Phase { kCare = 0, kFingerChoice = 1 };

    struct DirtySpot {
        Sprite* dirt = nullptr;
        Sprite* prompt = nullptr;  ///< only while a tool is held
        Sprite* foamA = nullptr;   ///< the heap that the shower must hit
        Sprite* foamB = nullptr;
        bool dirtPresent = true;
        bool foamPresent = false;
    };

    /// The hand layer, from back to front. The water drops lie at 17.
    enum Z { kArmZ = 1, kCreamedArmZ, kCanvasZ, kFoamZ, kDirtZ, kFingerZ = 8, kHintZ = 20, kSleeveZ = 30 };

    static constexpr float kSlideSeconds = 0.3f;
    /// The point at these fractions of the design size.
    static constexpr Point place(Point fraction) { return kDesignSize.at(fraction.x, fraction.y); }

    // MRB_HandSpaScene.cpp: the screen, its two phases and the way out.
    void initLayers();
    void initArm();
    void initButtons();
    Sprite* addBlinkingMark(Point fraction);
    void judgeIsShowNext();
    void selectNextStepCallback();

    // HandSpaFingers.cpp
    void initFingers();
    ToeSprite* makeFinger(int index);
    void addRoan(ToeSprite* finger, int index);
    void showPrompt();
    void removePrompt();

    // HandSpaTools.cpp: what all five tools have in common.
    void initTool1();
    void initTool2();
    KWTouchableSprite* addTool();
    int indexOf(const KWTouchableSprite* tool) const;
    ActionPtr goHome(const KWTouchableSprite* tool) const;
    void unlockTool(KWTouchableSprite* tool);
    void playToolAnimation(KWTouchableSprite* tool);
    void replaceIconPicture(const KWTouchableSprite* tool);
    void disappearIconPicture(const KWTouchableSprite* tool);
    void showSecondStep();
    void putSecondToolsAway();
    /// The tool's working point, as the target sees it.
    Point tipIn(const Node* target, const Node* tool) const {
        return toolLayer->toNode(target, tool->position());
    }

    // HandSpaWashing.cpp: soap, shower and towel.
    void initDirtAndFoam();
    void showDirtyPrompts();
    void showDirtyPrompt1() { showDirtyPrompt(0); }
    void showDirtyPrompt2() { showDirtyPrompt(1); }
    void showDirtyPrompt3() { showDirtyPrompt(2); }
    void showDirtyPrompt(int spot);
    void removeDirtyPrompts();
    void scrubUnderSoap();
    void judgeIsShowShower();
    void rinseUnderShower();
    void changeShowerPositionToBack();
    void judgeIsShowTowel();
    void appearWaterDrops();
    void dropsDisAppear();
    void removeElement(Node* drop);

    // HandSpaCream.cpp
    void initRenderTextureLayer();
    void showHandCreamPrompt();
    void dropCreamOnMark();
    void beginHandScreamAnimation();
    void beginHandScreamAnimation1();
    void squeezeCream(float seconds);
    void showPaintPrompt();
    void updatePicture();

    // HandSpaPolish.cpp
    void judgeIsShowPolish();
    void wipePolishUnderRemover();
    void finishPolishFades();

    const HandSpaLayout& layout = HandSpaLayout::current();
    Phase phase = kCare;

    Ref<Layer> handLayer;  ///< becomes the picture of the result display
    Ref<Layer> promptLayer;
    Ref<Layer> toolLayer;
    Ref<Layer> menuLayer;
    Ref<Layer> cornerLayer;

    MenuItem* nextItem = nullptr;
    bool nextLocked = true;
    StepIcon* stepIcon = nullptr;

    Sprite* armSprite = nullptr;
    PerNail<Ref<ToeSprite>> fingers;
    PerNail<Sprite*> polishSprites{};  ///< null after a close-up, when the polish is long gone
    PerNail<Sprite*> fingerPrompts{};

    std::vector<KWTouchableSprite*> tools;  ///< those made so far, in the order of the steps
    KWTouchableSprite* soapTool = nullptr;
    KWTouchableSprite* showerTool = nullptr;
    KWTouchableSprite* towelTool = nullptr;
    KWTouchableSprite* creamTool = nullptr;
    KWTouchableSprite* removerTool = nullptr;
    Sprite* removerBase = nullptr;

    PerSpot<DirtySpot> spots;
    ShowerSpray* showerSpray = nullptr;
    bool rinsed = false;
    std::set<int> fadingDrops;  ///< by tag

    Sprite* creamedArm = nullptr;
    RenderTexture* armCanvas = nullptr;  ///< a copy of the plain arm over the creamed one, for rubbing away
    Ref<Sprite> creamBrush;
    Sprite* creamPrompt = nullptr;
    bool creamPending = false;  ///< the mark is waiting for the tube
    Sprite* creamBlob = nullptr;
    Sprite* swipeHint = nullptr;
};
