// Level 4 begins here: the boy holds up his hand, and a tap on a fingertip slides the microscope over it and
// opens the view through its lens. Next ends the level at any time.
#pragma once

#include "Classes/salon/hand/doctor/Patient.h"
#include "Classes/toolkit/ui/QBBaseScene.h"

class MRB_MicroscopeOperateScene : public QBBaseScene {
public:
    static Scene* scene();
    static MRB_MicroscopeOperateScene* create() { return build<MRB_MicroscopeOperateScene>(); }
    bool init();

    void enterStage() override;
    void touchesBegan(Touches touches) override;

private:
    void initToolBar();
    void inithand();
    void examine(int fingertip);
    void toolFangdajinCallback();
    void topMenuCallBack();
    void showMarkers(bool visible);

    Ref<Layer> backgroundLayer, deskLayer, boyLayer, toolLayer, uiLayer;
    Patient* boy = nullptr;
    Sprite* backOfHand = nullptr;
    std::vector<Sprite*> markers;  ///< from the thumb to the little finger
    Sprite* microscope = nullptr;
    Sprite* light = nullptr;
    MenuItem* nextItem = nullptr;

    bool markerChosen = false;
    bool returning = false;  ///< from the view through the lens, and not from the mini-games
};
