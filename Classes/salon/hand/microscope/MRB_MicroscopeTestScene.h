// One fingertip under the microscope. A joystick slides the skin beneath the lens, and five tools each clean
// one kind of dirt, as long as it is in view. The overview pushes this scene, and Back pops it.
#pragma once

#include "Classes/salon/hand/doctor/Clinic.h"
#include "Classes/salon/hand/microscope/FingertipDirt.h"
#include "Classes/salon/hand/microscope/Joystick.h"
#include "Classes/toolkit/ui/QBBaseScene.h"

class MRB_MicroscopeTestScene : public QBBaseScene, public KWTouchableSpriteDelegate {
public:
    static Scene* scene();
    static MRB_MicroscopeTestScene* create() { return build<MRB_MicroscopeTestScene>(); }
    bool init();

    void enterStage() override;
    void didStartMovingSprite(KWTouchableSprite* tool) override;
    void didMoveSprite(KWTouchableSprite* tool) override;
    void didEndMovingSprite(KWTouchableSprite* tool) override;

    /// The other way to steer, moving the lens over a still skin. The scene does not use it at present.
    void updateJingZiPosition();

private:
    static constexpr int kFirstToolTag = 100;
    static int indexOf(const Node* tool) { return tool->tag() - kFirstToolTag; }
    /// The kind of dirt that a tool cleans.
    static DirtKind targetOf(const Node* tool) { return static_cast<DirtKind>(indexOf(tool)); }

    // MRB_MicroscopeTestScene.cpp: the view, and what is remembered of it.
    void addControls();
    void createDirty();
    bool isRemembered() const;
    void rememberProgress() const;
    void updateFingerPosition();
    Point withinPanRange(Point place) const;
    bool checkDirtyInJintou(const Sprite* item) const;
    void onClickBack();

    // CleaningTools.cpp: the tools from the grab to their return.
    void createToolsBar();
    void checkXiguanMove(KWTouchableSprite* straw);
    DirtItem* itemUnder(const KWTouchableSprite* tool);
    ActionPtr goHome(const KWTouchableSprite* tool);
    void toolBackDeskCallback(Node* tool);

    // Cleanings.cpp: what each tool does to its dirt.
    void clean(DirtItem& item, KWTouchableSprite* tool);
    ActionPtr approach(const Sprite* item, Point offsetInSizes) const;
    void sprayGerm(const DirtItem& germ, KWTouchableSprite* spray);
    void soundPenyao(Sprite* spray);
    void penxiaoduyeAnimationEnd(Node* mist);
    void suckUpDirt(Sprite* dirt, KWTouchableSprite* straw);
    void playXiguanSound();
    void stopXiguanSound();
    void salveCrack(Sprite* crack, KWTouchableSprite* ointment);
    void catchInsect(const DirtItem& insect, KWTouchableSprite* tweezers);

    Ref<Layer> skinLayer, uiLayer;
    Sprite* skin = nullptr;
    Sprite* lensBack = nullptr;  ///< hides all of the skin but what is under the lens
    Sprite* lens = nullptr;
    Joystick* joystick = nullptr;
    MenuItem* backItem = nullptr;
    clinic::HelpCard* hint = nullptr;

    std::vector<KWTouchableSprite*> tools;
    std::vector<Point> homePoints;
    std::vector<DirtItem> allItems;
    int fingertip = -1;
    SoundId strawSoundId = -1;
    bool leaving = false;
};
