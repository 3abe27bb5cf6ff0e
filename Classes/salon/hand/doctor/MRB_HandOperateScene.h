// Level 3, the hand doctor: twelve tools for the palm and the back of a boy's hand. Its level card opens it,
// and Next on the second page ends it, whatever has been treated by then.
//
// One tool is in use at a time. A tool that finds its injury either works for as long as it is moved, or is
// taken out of the player's hand for a short script, during which the scene is `busy`.
#pragma once

#include "Classes/salon/hand/doctor/Clinic.h"
#include "Classes/salon/hand/doctor/InjuredHand.h"
#include "Classes/salon/hand/doctor/Patient.h"
#include "Classes/toolkit/sprites/KWShakeAccelerateSprite.h"
#include "Classes/toolkit/sprites/KWTouchableSprite.h"
#include "Classes/toolkit/ui/QBBaseScene.h"

class MRB_HandOperateScene : public QBBaseScene,
                             public KWTouchableSpriteDelegate,
                             public KWShakeAccelerateSpriteDelegate {
public:
    static Scene* scene();
    static MRB_HandOperateScene* create() { return build<MRB_HandOperateScene>(); }
    bool init();

    void enterStage() override;
    void touchesBegan(Touches touches) override;
    void didStartMovingSprite(KWTouchableSprite* tool) override;
    void didMoveSprite(KWTouchableSprite* tool) override;
    void didEndMovingSprite(KWTouchableSprite* tool) override;
    void startOrResumeShakeOutFlour(KWShakeAccelerateSprite* sprite) override;

    /// Offers the mini-games or the end of the level. No button opens it at present.
    void nextPopAlertLayer();

private:
    /// In the order of the tray. It is also the number of the tool's help picture.
    enum Tool {
        kIce,
        kDropper,
        kBandAid,
        kFile,
        kTweezers,
        kPlaster,
        kLaser,
        kSpray,
        kGauze,
        kDrip,
        kSwab,
        kXray
    };
    enum Page { kPalmPage, kBackPage };
    static constexpr int kFirstToolTag = 400;
    static constexpr int kReturningNeedleTag = 4091;
    static Tool kindOf(const Node* tool) { return static_cast<Tool>(tool->tag() - kFirstToolTag); }

    // MRB_HandOperateScene.cpp: the room, its buttons and the two pages.
    void topMenuCallBack(MenuItem* sender);
    void turnPage();
    void toolLayerMoveCallBack();
    void myHandCallback();
    void finishLevel();
    void showButtons();
    void hideButtons();

    // ToolTray.cpp
    void initToolBar();
    void layOutTools(Size tray);
    void addToolHints(float trayHeight);
    Point trayPlace() const;
    void lockTools(const KWTouchableSprite* except = nullptr);
    void unlockTools();
    void showPages(bool both);

    // ToolDrag.cpp: what all tools do from the grab to their return.
    void keepInRange(KWTouchableSprite* tool);
    void toolCheckJiguangbi(KWTouchableSprite* pen);
    void toolCheckZhazhen(KWTouchableSprite* drip);
    void treatWith(Tool kind);
    void beginTreatment(KWTouchableSprite* tool);
    void sendHome(KWTouchableSprite* tool);
    void replaceFromBelow(KWTouchableSprite* tool);
    void toolBackDeskCallback(Node* node);
    /// The first of the injuries that has not faded away and lies under the tool's tip; null if there is
    /// none.
    Sprite* injuryUnder(Tool kind, const InjuredHand::Sprites& injuries) const;
    static bool isOver(const Node* tip, const Sprite* injury);

    // PalmTreatments.cpp
    Sprite* rubAway(Tool kind, const InjuredHand::Sprites& injuries, int step, int goneBelow);
    void coolBurn();
    void parkDropper();
    void squeezeDropper();
    void toolDiguanCallback(Node* drop);
    void toolDiguanDoudouFadeCallback() { dropFalling = false; }
    void coverWounds();
    void chuangketieCanUsing();

    // SplinterTreatment.cpp
    void grabSplinter();
    void showShakePrompt();
    void baCiShakeActionCallBack(Node* phone);
    void toolNieziMoveTopCiCallback();
    void discardSplinter();

    // FractureTreatment.cpp: the X-ray machine finds the cracks, and the plaster mends them.
    void addXrayMachine();
    void aimXray();
    void toolXGuangjiMoveToTargetCallback();
    void toolCheckShowGuZheCallback();
    void toolCheckShowGuZheEndCallback();
    void applyPlaster();
    void toolShigaoTimeCallback();
    void toolShigaoRemoveCallback();
    void toolShigaoRemoveOueScreenCallback(Node* cast) { cast->removeFromParent(); }

    // BackTreatments.cpp
    void burnOffSpot();
    void spraySwelling();
    void penwuCallback() { sprayCooling = false; }
    void playPenwuParticle();
    void stopSpraying();
    void placeGauze();
    void showSprayHints(bool visible);
    void unrollGauze();
    void toolShabuMoveToTargetCallback();
    void toolTimeColockEndCallback();

    // DripTreatment.cpp
    void insertNeedle();
    float cutTubeAtBag(Point needlePlace, Point bagTop);
    void toolDiaozhenTimeCallback();
    void toolDiaozhenBazhenCallback();

    Ref<Layer> bgLayer, boyLayer, handLayer, deskLayer, menuLayer, popupLayer;
    Ref<Patient> boySprite;
    InjuredHand hand;
    MenuItem* prevItem = nullptr;
    MenuItem* nextItem = nullptr;
    MenuItem* giftItem = nullptr;
    clinic::HelpCard* helpSprite = nullptr;
    Page page = kPalmPage;

    Layer* toolLayer = nullptr;
    std::array<Sprite*, 2> trays{};
    std::vector<KWTouchableSprite*> tools;
    std::vector<Point> toolHomes;
    bool busy = false;

    // What belongs to single tools.
    Ref<Sprite> laserGlow, laserBeam, sprayTip, sprayHint, ivBag, dropperArrow, gauzeArrow;
    Ref<Sprite> xrayArrow, xrayPicture;
    Ref<ColorLayer> xrayScreen, flashLayer;

    // The treatments under way.
    Ref<Sprite> treatedBlister, pulledSplinter, castSprite, gauzeStrip, needleSprite;
    Ref<KWShakeAccelerateSprite> shakeTweezers;
    int dropCount = 0;
    bool dropperParked = false;  ///< it hangs over the blister and waits for taps
    bool dropFalling = false;
    int sprayCount = 0;
    bool sprayCooling = false;  ///< the last puff is still taking effect
    bool gauzePlaced = false;   ///< it lies at the bite and waits for a tap
};
