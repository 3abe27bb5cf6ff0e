// Level 5. The child grooms a paw in four steps: she pulls its burrs, washes it, cleans its claws, and taps
// each claw for its close-up. Nothing is judged: the arrows lead from step to step whenever she likes.
//
// Each group of functions below has a file of its own in this folder.
#pragma once

#include <map>

#include "Classes/frame/GameSharedService.h"
#include "Classes/salon/care/ShowerSpray.h"
#include "Classes/salon/care/StepIcon.h"
#include "Classes/salon/pet/PawToes.h"
#include "Classes/toolkit/sprites/ToeSprite.h"
#include "Classes/toolkit/ui/Layout.h"
#include "Classes/toolkit/ui/QBBaseScene.h"

class MRB_AniSpaScene : public QBBaseScene, public KWTouchableSpriteDelegate {
public:
    /// Null if the level cannot be built.
    static Scene* scene();
    static MRB_AniSpaScene* create() { return build<MRB_AniSpaScene>(); }
    bool init();

    void enterStage() override;
    /// Chooses a claw, in the last step.
    void touchesBegan(Touches touches) override;

    void didStartMovingSprite(KWTouchableSprite* tool) override;
    void didMoveSprite(KWTouchableSprite* tool) override;
    void didEndMovingSprite(KWTouchableSprite* tool) override;

private:
    /// As `GameSharedService::aniSpaStep` holds it.
    enum Step { kBurrs = 1, kWashing, kClawCleaning, kClawChoice };
    /// The body layer, from back to front. The water drops lie at 17.
    enum Z { kBodyBaseZ = 1, kBodyTopZ, kBubblesZ, kDirtZ, kToeZ = 7, kPromptZ = 10 };

    /// Places are fractions of the design size.
    struct ToolKind {
        KWTouchableSprite* MRB_AniSpaScene::*member;
        Step step;
        const char* picture;
        const char* caption;
        Point anchor;  ///< its working tip
        float scale;
        Point home;
        Point awayForward;  ///< where the right arrow sends it
        Point awayBack;
    };
    static const std::array<ToolKind, 6> kTools;

    static constexpr float kSlideSeconds = 0.3f;
    static constexpr double kDoneHoldSeconds = 0.5;
    static constexpr Point place(Point fraction) { return kDesignSize.at(fraction.x, fraction.y); }
    static ActionPtr slideTo(Point fraction) { return moveTo(kSlideSeconds, place(fraction)); }
    static GameSharedService& game() { return *GameSharedService::getGameInstance(); }

    // MRB_AniSpaScene.cpp: the screen and the ways out.
    void initLayers();
    void initButtons();
    void selectDoneCallback();

    // PetSpaPaw.cpp: the paw, all that is wrong with it, and the prompts over its claws.
    void initBody();
    void initRenderTextureLayer();
    void initBurrs();
    void addRoan(int type);
    void initToes();
    static ToeSprite* makeToe(const PawToe& kind, int index);
    void initPrompt();
    void showPrompt();
    void stopPrompt();
    void changePrompt();

    // PetSpaSteps.cpp
    void selectNextStepCallback();
    void selectUpStepCallback();
    void changeStep(int next);
    void showStep();
    void holdDone();
    void bringTool(const ToolKind& kind);
    void putToolAway(const ToolKind& kind, Point away);
    const ToolKind& kindOf(const KWTouchableSprite* tool) const;
    void setButtonEnable(bool enabled = true);

    // PetSpaTools.cpp: what each tool does.
    void pullBurr();
    void releaseClipper();
    void changeTexture();
    void wash(const KWTouchableSprite* tool, Point reach);
    void bakeDirt();
    void dropsAppears();
    void dropsDisAppearByMove(Rect wiped);
    void moveShuizhu();
    void cleanClaws(const KWTouchableSprite* tool, int layerTagBase);
    void runfuEffect();

    int step = kBurrs;

    Ref<Layer> bodyLayer;  ///< becomes the picture of the result display
    Ref<Layer> toolLayer;
    Ref<Layer> leftTopLayer;
    Ref<Layer> spareLayer;

    MenuItem* leftArrowItem = nullptr;
    MenuItem* rightArrowItem = nullptr;
    MenuItem* doneItem = nullptr;
    StepIcon* toolCaption = nullptr;

    Sprite* bodyBaseSprite = nullptr;
    Sprite* bodyTopSprite = nullptr;
    Sprite* bubblesSprite = nullptr;
    RenderTexture* dirtTexture =
        nullptr;  ///< the paw as it looks now; erasing shows the foam or the clean paw
    Sprite* burrContainer = nullptr;
    std::vector<ToeSprite*> pawToes;
    std::vector<Sprite*> pawPrompts;

    // Each is null until its step is first shown.
    KWTouchableSprite* clipperTool = nullptr;
    KWTouchableSprite* soapTool = nullptr;
    KWTouchableSprite* showerTool = nullptr;
    KWTouchableSprite* towelTool = nullptr;
    KWTouchableSprite* clawCleanerTool = nullptr;
    KWTouchableSprite* sprayTool = nullptr;
    ShowerSpray* showerSpray = nullptr;

    Ref<Sprite> eraserBrush;
    std::map<const KWTouchableSprite*, Point> lastToolPoint;  ///< by tool, as each hand may hold one
    bool clipperOpen = true;                                  ///< it may still pull a burr in this drag
};
